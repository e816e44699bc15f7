#pragma once

#include "engine/app/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "game/items/EquipmentBase.h"
#include "game/ui/character/PersonRef.h"

namespace engine {
class Routine;
}
namespace engine::ui {
class Label;
}

namespace tolvarin {

class IconView;
struct NpcData;

// One equipment slot of the character screen: the first piece of the player's bag that the
// slot's person wears in the slot's type. A press opens the equipment bag for that type and
// person; the slot shows the change when the bag closes.
class CharacterEquipGrid : public engine::ui::Button {
 public:
  static constexpr const char* EmptyText = "未装备";

  explicit CharacterEquipGrid(EquipType type);

  EquipType Type;

  void UIInit(NpcData& person);
  void Refresh();

  engine::ui::Label& nameText() const { return *name_; }
  engine::ui::Label& stateText() const { return *state_; }
  IconView& icon() const { return *icon_; }

 private:
  void OpenBag();
  engine::Routine AskWhenReady(engine::NodeRef bag);

  PersonRef person_;
  IconView* icon_ = nullptr;
  engine::ui::Label* name_ = nullptr;
  engine::ui::Label* state_ = nullptr;
  engine::RoutineHandle asking_;
};

}  // namespace tolvarin
