/*
 * Shows the game clock as three labels side by side and keeps them current through a subscription
 * to time changes. OnCreated subscribes, OnStarted fills the labels for the first time, and
 * OnDestroyed drops the subscription. Both the first fill and later changes go through UpdateUI,
 * which reads the time afresh.
 */
#include "game/ui/main/UITime.h"

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "game/base/TimeData.h"
#include "game/session/GameMgr.h"
#include "game/ui/main/DayPeriod.h"
#include "game/world/WorldState.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

// The label stretches over the parent's height and hangs from its left edge, so x is the column's
// left side.
engine::ui::Label& AddText(engine::Node& parent, const char* name, float x, float width,
                           float size) {
  auto& label = parent.Add<engine::ui::Label>(name);
  label.AnchorMinX = label.AnchorMaxX = 0.0f;
  label.AnchorMinY = 0.0f;
  label.AnchorMaxY = 1.0f;
  label.PivotX = 0.0f;
  label.X = x;
  label.Width = width;
  label.FontSize = size;
  label.Wrap = false;
  label.Vertical = engine::ui::VAlign::Middle;
  label.Horizontal = engine::ui::HAlign::Center;
  return label;
}

engine::Color PeriodColor(DayPeriod period) {
  switch (period) {
    case DayPeriod::Night:
      return Theme::Hex(0x3B4A7A);
    case DayPeriod::Dusk:
      return Theme::Vermilion();
    case DayPeriod::Dawn:
      return Theme::Jade();
    case DayPeriod::Day:
      return Theme::Gold();
  }
  return Theme::Ink();
}

}  // namespace

UITime::UITime() : Widget("UITime") {
  Width = 420.0f;
  Height = 96.0f;
  // The columns meet without gaps: 0 to 150, 150 to 300 and 300 to 420, the full width.
  day_ = &AddText(*this, "DayText", 0.0f, 150.0f, Theme::BodySize);
  hour_ = &AddText(*this, "HourText", 150.0f, 150.0f, Theme::TitleSize * 0.8f);
  hour_->TextColor = Theme::Ink();
  period_ = &AddText(*this, "PeriodText", 300.0f, 120.0f, Theme::BodySize);
}

void UITime::OnCreated() {
  Widget::OnCreated();
  // A clock outside a running game (a screen on its own) has no time to follow.
  if (!WorldState::HasCurrent()) return;
  // The callback goes through a node reference rather than a raw this, so nothing is updated if
  // the reference no longer yields a clock.
  const engine::NodeRef self = Ref();
  onTime_ = WorldMgr::OnTimeChanged().Add([self] {
    if (auto* clock = dynamic_cast<UITime*>(self.Get())) clock->UpdateUI();
  });
}

void UITime::OnStarted() {
  Widget::OnStarted();
  UpdateUI();
}

void UITime::OnDestroyed() {
  // Unsubscribes before the base class tears the widget down.
  onTime_.Reset();
  Widget::OnDestroyed();
}

void UITime::UpdateUI() {
  // With no running game the labels keep the text they have.
  if (GameMgr::Instance == nullptr) return;
  const TimeData& time = WorldMgr::Time();
  day_->SetText("第" + std::to_string(time.Day) + "天");
  hour_->SetText(std::to_string(time.Hour) + "时");
  const DayPeriod period = PeriodOfHour(time.Hour);
  period_->SetText(PeriodName(period));
  period_->TextColor = PeriodColor(period);
}

}  // namespace tolvarin
