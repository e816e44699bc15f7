/*
 * Builds the full-canvas loading sheet once in the constructor and then changes only its text and
 * bar, both reached through references. The progress is also kept as a number, so it can be read
 * back even if the bar is gone.
 */
#include "game/ui/common/LoadingOverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/Bar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {

using engine::ui::Theme;

LoadingOverlay::LoadingOverlay() : Panel(TemplateName) {
  AnchorMinX = AnchorMinY = 0.0f;
  AnchorMaxX = AnchorMaxY = 1.0f;
  Fill = Theme::Paper();
  Radius = 0.0f;
  Border = false;
  Shadow = false;

  // Heights are measured from the middle of the sheet: the name covers 130 to 250, the rule 113 to
  // 117, the text 0 to 80 and the bar -40 to -20.
  DialogLook::AddLine(*this, "GameName", Theme::TitleSize * 1.6f, 1400.0f, 120.0f, 190.0f)
      .SetText("Tolvarin");

  auto& rule = Add<engine::ui::Panel>("Rule");
  rule.Width = 240.0f;
  rule.Height = 4.0f;
  rule.Y = 115.0f;
  rule.Radius = 2.0f;
  rule.Fill = Theme::Gold();
  rule.Border = false;
  rule.Shadow = false;

  auto& text = DialogLook::AddLine(*this, "Text", Theme::BodySize, 1400.0f, 80.0f, 40.0f);
  text.SetText(DefaultText);
  text_ = text.Ref();

  auto& bar = Add<engine::ui::Bar>("Bar");
  bar.Width = 900.0f;
  bar.Height = 20.0f;
  bar.Y = -30.0f;
  bar.FillColor = Theme::Gold();
  bar.BackColor = Theme::PaperDeep();
  bar_ = bar.Ref();
}

void LoadingOverlay::SetProgress(float progress) {
  // Tested before the clamp, because clamp would let NaN through. Infinity also gives 0, not 1.
  progress_ = std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
  if (auto* bar = dynamic_cast<engine::ui::Bar*>(bar_.Get())) bar->SetValue(progress_);
}

void LoadingOverlay::SetText(std::string text) {
  SetTextOf(text_, std::move(text));
}

std::string LoadingOverlay::Text() const {
  return TextOf(text_);
}

}  // namespace tolvarin
