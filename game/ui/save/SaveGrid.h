#pragma once

#include <string>

#include "engine/app/NodeRef.h"
#include "engine/ui/Button.h"

namespace tolvarin {

// One slot of the slot list. Its button text is the save name; the summary under it is read
// from the slot's file at every refresh.
class SaveGrid : public engine::ui::Button {
 public:
  static constexpr const char* AutoSaveRefusal = "该栏位为自动存档，无法手动保存！";

  SaveGrid();

  std::string saveName;
  bool isSave = true;
  bool onlyLoad = false;

  // Names the slot; its summary is read by the next UpdateUI.
  void UIInit(const std::string& savename, bool issave);
  void UpdateSaveLoad(bool issave, bool onlyload);
  void UpdateUI();
  void OnClickGrid();

  // The summary texts as they show now.
  std::string LevelText() const;
  std::string TimeText() const;
  std::string PlayTimeText() const;
  bool PortraitShown() const;

 private:
  void PlaceLines();

  engine::NodeRef level_;
  engine::NodeRef time_;
  engine::NodeRef playTime_;
  engine::NodeRef portrait_;
};

}  // namespace tolvarin
