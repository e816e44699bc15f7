#pragma once

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Toggle;
}

namespace tolvarin {

class SaveWindow;

// The settings of the main screen: the daily auto-save switch, quick save and load, the slot
// list for saving and loading, and quitting.
class SettingWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "SettingWindow";
  static constexpr const char* AutoSaveText = "每日自动存档";
  static constexpr const char* QuickSaveText = "快速保存";
  static constexpr const char* QuickLoadText = "快速读取";
  static constexpr const char* SaveText = "保存游戏";
  static constexpr const char* LoadText = "读取游戏";
  static constexpr const char* ExitText = "退出游戏";

  SettingWindow();

  engine::ui::Toggle* AutoSaveToggle() const;

  void QuickSave();
  void QuickLoad();
  // A new slot list in the normal window layer; null without one.
  SaveWindow* OpenSave();
  SaveWindow* OpenLoad();
  void Exit();

 protected:
  void OnOpen() override;

 private:
  engine::NodeRef autoSave_;
};

}  // namespace tolvarin
