#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/ui/BaseWindow.h"

namespace tolvarin {

struct EquipmentBase;

// The choice of an item or a piece of equipment for the activity windows. It stands in for the
// common item picker until that exists: a plain list of buttons, one per choice, with an entry
// for none where asked. With autoUse the chosen item (one) or piece leaves the player's bag.
class ActivityPicker : public BaseWindow {
 public:
  static constexpr const char* WndName = "ActivityPicker";
  static constexpr const char* NoneText = "无";

  ActivityPicker();

  // Items by id the player owns; the choice gets the id, -1 for none.
  static void CreateItemList(const std::string& title, const std::vector<int>& ids, bool withNone,
                             bool autoUse, std::function<void(int)> onChoose);
  // Pieces by instance id; the choice gets the piece (already out of the bag with autoUse).
  static void CreateEquipList(const std::string& title,
                              const std::vector<const EquipmentBase*>& pieces, bool autoUse,
                              std::function<void(const EquipmentBase&)> onChoose);

 private:
  struct Choice {
    std::string Text;
    std::function<void()> Action;
  };
  void Show(const std::string& title, std::vector<Choice> choices);

  engine::NodeRef title_;
  engine::NodeRef list_;
};

}  // namespace tolvarin
