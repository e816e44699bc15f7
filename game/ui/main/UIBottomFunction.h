#pragma once

#include <string>
#include <vector>

#include "engine/ui/Panel.h"

namespace engine::ui {
class Button;
}

namespace tolvarin {

// The button bar at the foot of the main screen. Each button opens a window through a
// PanelOpener; a button whose window does not exist (no template, not placed in the scene) is
// not shown, and the bar hides itself while it has nothing to show.
class UIBottomFunction : public engine::ui::Panel {
 public:
  struct Entry {
    std::string Label;
    std::string Window;
  };
  // The bar's buttons in order.
  static const std::vector<Entry>& Entries();

  UIBottomFunction();

  // Shows the buttons whose windows exist now.
  void Refresh();
  engine::ui::Button* ButtonFor(const std::string& window) const;

 protected:
  void OnStarted() override;
};

}  // namespace tolvarin
