/*
 * Shows one log text on a strip that fades and hides itself. The constructor sets up the look and
 * a label stretched over the strip; each UpdateUI call resets the opacity, fits the width and
 * starts a new timeline.
 */
#include "game/ui/log/LogGrid.h"

#include <algorithm>
#include <utility>

#include "engine/app/Tweens.h"
#include "engine/ui/Theme.h"

namespace tolvarin {

LogGrid::LogGrid(std::string name) : Panel(std::move(name)) {
  RaycastTarget = false;
  Fill = engine::ui::Theme::WithAlpha(engine::ui::Theme::Paper(), 0.85f);
  Border = false;
  Shadow = false;
  Radius = engine::ui::Theme::PanelRadius * 0.5f;
  Width = MaxWidth;
  Height = LineHeight;
  label_ = &Add<engine::ui::Label>("Text");
  label_->AnchorMinX = label_->AnchorMinY = 0.0f;
  label_->AnchorMaxX = label_->AnchorMaxY = 1.0f;
  // With stretched anchors Width is relative to the parent: -32 leaves room for the padding that
  // UpdateUI adds.
  label_->Width = -PadX * 2.0f;
  label_->FontSize = engine::ui::Theme::CaptionSize;
  label_->TextColor = engine::ui::Theme::Ink();
  label_->Vertical = engine::ui::VAlign::Middle;
  label_->Wrap = false;
}

void LogGrid::UpdateUI(const std::string& text) {
  // An earlier timeline left running would fade and hide the new text too soon.
  engine::Tweens::KillAll(*this);
  Opacity = 1.0f;
  label_->SetText(text);
  // A text 200 wide gives a strip of 232; one of 880 is capped at 900.
  Width = std::min(label_->PreferredSize().Width + PadX * 2.0f, MaxWidth);
  // A timeline rather than a routine: it goes on while the window is hidden.
  const engine::NodeRef self = Ref();
  engine::Tweens::NewSequence(*this)
      .AppendInterval(ShowSeconds)
      .Append(engine::Tweens::Fade(*this, 0.0f, FadeSeconds).SetEase(engine::Ease::InOutQuad))
      .AppendCallback([self] {
        if (engine::Node* line = self.Get()) line->SetActive(false);
      });
}

}  // namespace tolvarin
