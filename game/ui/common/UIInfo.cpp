/*
 * Shows one message at a time in a pill that fits itself to the text. Show resets whatever was
 * going on, measures, activates the line and starts both the growing tween and the Run routine,
 * which waits, shrinks the line and ends in Hide. The fit is checked again on every update,
 * because the font metrics or the reader's text size can change while the line is visible.
 */
#include "game/ui/common/UIInfo.h"

#include <algorithm>
#include <utility>

#include "engine/app/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/Theme.h"
#include "game/base/EventManager.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {

using engine::ui::Theme;

UIInfo::UIInfo() : Widget(TemplateName) {
  auto& pill = Add<engine::ui::Panel>("Back");
  pill.AnchorMinX = pill.AnchorMinY = 0.0f;
  pill.AnchorMaxX = pill.AnchorMaxY = 1.0f;
  pill.Fill = Theme::WithAlpha(Theme::Ink(), 0.82f);
  pill.Border = false;
  pill.Shadow = true;
  pill.RaycastTarget = false;
  pill.IgnoreLayout = true;

  auto& label = Add<engine::ui::Label>("Text");
  label.AnchorMinX = label.AnchorMinY = 0.5f;
  label.AnchorMaxX = label.AnchorMaxY = 0.5f;
  label.FontSize = Theme::BodySize;
  label.TextColor = Theme::Paper();
  label.Horizontal = engine::ui::HAlign::Center;
  label.Vertical = engine::ui::VAlign::Middle;
  label.IgnoreLayout = true;
  // The pill is fitted to the text at the reader's text size, so the label keeps its box.
  label.ScalesBox = false;
  label_ = label.Ref();
  SetActive(false);
}

void UIInfo::Show(std::string text, float showTime) {
  // The old routine and tweens must stop first, or the previous run would shrink and hide the new
  // message too early.
  StopAllRoutines();
  engine::Tweens::KillAll(*this);
  showTime_ = showTime;
  // The last place among the siblings: with 5 children that is index 4.
  if (Parent()) SetSiblingIndex(static_cast<int>(Parent()->ChildCount()) - 1);
  SetTextOf(label_, std::move(text));
  // Measured before the line becomes active, so it does not appear in the size of the previous
  // text.
  FitToText();
  SetActive(true);
  ScaleX = ScaleY = SmallScale;
  engine::Tweens::Scale(*this, 1.0f, 1.0f, GrowSeconds).SetEase(engine::Ease::Linear);
  StartRoutine(Run(showTime));
}

engine::Routine UIInfo::Run(float showTime) {
  co_await engine::NextFrame();
  // The wait runs alongside the growing, not after it: with a `showTime` of 2 the line starts to
  // shrink about 2 seconds after Show and is hidden about 0.3 seconds later.
  co_await engine::Seconds(showTime);
  // The callback holds a reference instead of `this`, so it does nothing if the line is gone by
  // the time the tween completes.
  const engine::NodeRef self = Ref();
  engine::Tweens::Scale(*this, SmallScale, SmallScale, ShrinkSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (auto* line = dynamic_cast<UIInfo*>(self.Get())) line->Hide();
      });
}

void UIInfo::Hide() {
  // Inactive before the event goes out, so a listener that checks IsShowing already finds this
  // line free.
  SetActive(false);
  EventManager::DispachEvent(EventCode::EVENT_INFO_HIDE, nullptr);
}

std::string UIInfo::Text() const {
  return TextOf(label_);
}

void UIInfo::OnUpdate(float /*dt*/) {
  FitToText();
}

void UIInfo::FitToText() {
  engine::ui::Label* label = LabelOf(label_);
  if (!label) return;
  // The renderer may install the metrics of its real font at any time.
  const engine::ui::FontMetrics* metrics = &engine::ui::Label::DefaultMetrics();
  const float scale = engine::ui::TextScale::Get();
  // Measuring is skipped while metrics, text and scale are unchanged. `fittedMetrics_` starts as
  // null, so the first call does measure.
  if (metrics == fittedMetrics_ && label->Text() == fittedText_ && scale == fittedScale_) return;
  fittedMetrics_ = metrics;
  fittedText_ = label->Text();
  fittedScale_ = scale;
  label->Wrap = false;
  label->Width = 0.0f;
  engine::ui::Label::Size size = label->PreferredSize(*metrics);
  // The text is measured on one line first and wrapped only when too wide. A text of 300 x 40
  // gives a pill of 380 x 60 with radius 30; one 1400 wide is measured again at 1100 and gives a
  // pill 1180 wide.
  if (size.Width > MaxTextWidth) {
    label->Wrap = true;
    label->Width = MaxTextWidth;
    size = label->PreferredSize(*metrics);
    size.Width = MaxTextWidth;
  }
  label->Width = size.Width;
  label->Height = size.Height;
  Width = size.Width + 2.0f * PadX;
  Height = size.Height + 2.0f * PadY;
  if (auto* pill = dynamic_cast<engine::ui::Panel*>(Find("Back"))) pill->Radius = Height * 0.5f;
}

}  // namespace tolvarin
