#include "game/ui/common/LoadingOverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/Bar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"

namespace tolvarin {

using engine::ui::Theme;

LoadingOverlay::LoadingOverlay() : Panel(TemplateName) {
  AnchorMinX = AnchorMinY = 0.0f;
  AnchorMaxX = AnchorMaxY = 1.0f;
  Fill = Theme::Paper();
  Radius = 0.0f;
  Border = false;
  Shadow = false;

  auto& name = Add<engine::ui::Label>("GameName", "Tolvarin");
  name.Width = 1400.0f;
  name.Height = 120.0f;
  name.Y = 190.0f;
  name.FontSize = Theme::TitleSize * 1.6f;
  name.TextColor = Theme::Ink();
  name.Horizontal = engine::ui::HAlign::Center;
  name.Vertical = engine::ui::VAlign::Middle;
  name.Wrap = false;

  auto& rule = Add<engine::ui::Panel>("Rule");
  rule.Width = 240.0f;
  rule.Height = 4.0f;
  rule.Y = 115.0f;
  rule.Radius = 2.0f;
  rule.Fill = Theme::Gold();
  rule.Border = false;
  rule.Shadow = false;

  auto& text = Add<engine::ui::Label>("Text", DefaultText);
  text.Width = 1400.0f;
  text.Height = 80.0f;
  text.Y = 40.0f;
  text.FontSize = Theme::BodySize;
  text.TextColor = Theme::Ink();
  text.Horizontal = engine::ui::HAlign::Center;
  text.Vertical = engine::ui::VAlign::Middle;
  text.Wrap = false;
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
  progress_ = std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
  if (auto* bar = dynamic_cast<engine::ui::Bar*>(bar_.Get())) bar->SetValue(progress_);
}

void LoadingOverlay::SetText(std::string text) {
  if (auto* label = dynamic_cast<engine::ui::Label*>(text_.Get())) label->SetText(std::move(text));
}

std::string LoadingOverlay::Text() const {
  const auto* label = dynamic_cast<const engine::ui::Label*>(text_.Get());
  return label ? label->Text() : std::string();
}

}  // namespace tolvarin
