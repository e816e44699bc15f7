#pragma once

#include <string>
#include <vector>

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Toggle;
}

namespace tolvarin {

class SaveWindow;

// The settings of the main screen: the daily auto-save switch, quick save and load, the slot
// list for saving and loading, and quitting; beside them the display: full screen, the window
// size and the text size. Every choice is kept in the settings entry at once.
class SettingWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "SettingWindow";
  static constexpr const char* AutoSaveText = "每日自动存档";
  static constexpr const char* QuickSaveText = "快速保存";
  static constexpr const char* QuickLoadText = "快速读取";
  static constexpr const char* SaveText = "保存游戏";
  static constexpr const char* LoadText = "读取游戏";
  static constexpr const char* ExitText = "退出游戏";
  static constexpr const char* DisplayText = "显示";
  static constexpr const char* FullscreenText = "全屏显示（F11）";
  static constexpr const char* WindowSizePrefix = "窗口大小：";
  static constexpr const char* TextSizePrefix = "文字大小 ";

  SettingWindow();

  engine::ui::Toggle* AutoSaveToggle() const;
  engine::ui::Toggle* FullscreenToggle() const;
  // The text size toggle of `percent` (100, 125, 150), or null.
  engine::ui::Toggle* TextSizeToggle(int percent) const;
  std::string WindowSizeText() const;
  // Goes on to the next offered window size (and keeps it).
  void NextWindowSize();

  void QuickSave();
  void QuickLoad();
  // A new slot list in the normal window layer; null without one.
  SaveWindow* OpenSave();
  SaveWindow* OpenLoad();
  void Exit();

 protected:
  void OnOpen() override;

 private:
  SaveWindow* OpenList(bool load);
  void ShowDisplay();

  engine::NodeRef autoSave_;
  engine::NodeRef fullscreen_;
  engine::NodeRef windowSize_;
  std::vector<engine::NodeRef> textSizes_;
};

}  // namespace tolvarin
