#pragma once

#include <vector>

#include "engine/app/NodeRef.h"
#include "engine/ui/Widget.h"
#include "game/ui/EscapeClosable.h"

namespace engine::ui {
class Toggle;
}

namespace tolvarin {

class SaveGrid;

// The slot list: a plain element made fresh from its template each time and destroyed when
// closed. A full-screen mask behind the card closes it as the close button does.
class SaveWindow : public engine::ui::Widget, public EscapeClosable {
 public:
  static constexpr const char* TemplateName = "SaveWindow";
  static constexpr const char* SaveTabText = "存档";
  static constexpr const char* LoadTabText = "读档";

  SaveWindow();

  bool onlyLoad = false;
  int MaxSlot = 10;
  bool isInit = false;

  // Builds the twelve slots once.
  void InitGrid();
  // The title screen's list: loading only.
  void InitOnlyLoad();
  void UpdateUI();
  void Close();
  bool CloseOnEscape() override {
    Close();
    return true;
  }

  engine::ui::Toggle* SaveTab() const;
  engine::ui::Toggle* LoadTab() const;
  std::vector<SaveGrid*> Grids() const;

 private:
  engine::NodeRef list_;
  engine::NodeRef saveTab_;
  engine::NodeRef loadTab_;
  engine::NodeRef close_;
  engine::NodeRef mask_;
};

}  // namespace tolvarin
