#pragma once

#include "engine/ui/Widget.h"
#include "game/world/WorldMgr.h"

namespace engine::ui {
class Label;
}

namespace tolvarin {

// The clock of the main screen: the day text "第3天", the hour text "22时" and the mark of the
// time of day. It fills them when it starts and on every change of the game clock.
class UITime : public engine::ui::Widget {
 public:
  UITime();

  void UpdateUI();

  engine::ui::Label& DayText() const { return *day_; }
  engine::ui::Label& HourText() const { return *hour_; }
  engine::ui::Label& PeriodText() const { return *period_; }

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  engine::ui::Label* day_ = nullptr;
  engine::ui::Label* hour_ = nullptr;
  engine::ui::Label* period_ = nullptr;
  Notification::Handle onTime_;
};

}  // namespace tolvarin
