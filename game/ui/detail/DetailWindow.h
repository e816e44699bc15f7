#pragma once

#include <string>
#include <vector>

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace tolvarin {

class IconView;

// The generic detail window: a title, a long text and up to PictureSlots pictures above it.
// One instance is reused; every UIInit replaces all three.
class DetailWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "DetailWindow";
  static constexpr int PictureSlots = 4;

  DetailWindow();

  // Pictures are resource paths, the first PictureSlots shown in order; none hides the picture
  // area. An empty title clears the one shown before, so no earlier title stays.
  void UIInit(const std::string& content, const std::string& title,
              const std::vector<std::string>& sp);

  std::string Title() const;
  std::string Content() const;
  bool PictureAreaShown() const;
  // The pictures shown now, in order.
  std::vector<std::string> ShownPictures() const;

 private:
  IconView* Slot(int index) const;

  engine::NodeRef title_;
  engine::NodeRef content_;
  engine::NodeRef pictures_;
  std::vector<engine::NodeRef> slots_;
};

}  // namespace tolvarin
