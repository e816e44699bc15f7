#pragma once

#include <string>

#include "game/base/EventManager.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Label;
}

namespace tolvarin {

class IconView;
class UIBottomFunction;
class UIScene;
class UITime;
class UIMoneyText;
class UITpText;

// The frame of the main screen: a fixed window without a background. The top bar holds the
// player (portrait, name, level), the clock and the money and stamina read-outs; the scene view
// fills the middle; the bottom bar's buttons open other windows through PanelOpener. It
// registers itself when it starts, so a frame placed in the scene is the one OpenWnd(UIMain)
// finds.
class UIMain : public BaseWindow {
 public:
  static constexpr const char* WndName = "UIMain";
  static constexpr const char* TemplatePath = "Prefabs/UIMain";

  UIMain();

  UIScene& Scene() const { return *scene_; }
  UITime& Clock() const { return *clock_; }
  UIBottomFunction& BottomBar() const { return *bottom_; }
  UIMoneyText& MoneyText() const { return *money_; }
  UITpText& TpText() const { return *tp_; }
  engine::ui::Label& PlayerNameText() const { return *playerName_; }
  engine::ui::Label& PlayerLevelText() const { return *playerLevel_; }

  // Money and stamina from the running game (the read-outs follow their own events; a loaded
  // game announces neither, so the start of a game refreshes them too).
  void UpdateReadouts();
  // The player's name, level and portrait; cheap when nothing changed.
  void UpdatePlayer();

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void OnUpdate(float dt) override;
  void OnOpen() override;

 private:
  void OnStateEvent(ISFEventData* data);

  UIScene* scene_ = nullptr;
  UITime* clock_ = nullptr;
  UIBottomFunction* bottom_ = nullptr;
  IconView* portrait_ = nullptr;
  UIMoneyText* money_ = nullptr;
  UITpText* tp_ = nullptr;
  engine::ui::Label* playerName_ = nullptr;
  engine::ui::Label* playerLevel_ = nullptr;
  // What the player lines and portrait show now.
  bool playerFilled_ = false;
  bool shownAny_ = false;
  std::string shownName_;
  int shownLevel_ = 0;
  int shownId_ = 0;
  EventSubscription stateEvents_;
};

}  // namespace tolvarin
