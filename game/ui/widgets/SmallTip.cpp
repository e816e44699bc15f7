/*
 * Builds the tip's card and label once, then sizes the card from its text on each SetText.
 */
#include "game/ui/widgets/SmallTip.h"

#include <utility>

#include "engine/ui/Theme.h"
#include "game/ui/widgets/UIFollowMouse.h"

namespace tolvarin {

SmallTip::SmallTip() : Panel("SmallTip") {
  using engine::ui::Theme;
  RaycastTarget = false;
  Fill = Theme::WithAlpha(Theme::Ink(), 0.92f);
  Border = false;
  Radius = Theme::PanelRadius;
  label_ = &Add<engine::ui::Label>("Text");
  label_->FontSize = Theme::CaptionSize;
  label_->TextColor = Theme::Paper();
  label_->AnchorMinX = label_->AnchorMaxX = 0.5f;
  label_->AnchorMinY = label_->AnchorMaxY = 0.5f;
  Add<UIFollowMouse>();
}

void SmallTip::SetText(std::string text) {
  label_->SetText(std::move(text));
  // Undoes the wrapping of an earlier long text, so the new one is first measured on one line. A
  // width of 300 gives a card of 348; 900 wraps at 640 and gives 688.
  label_->Wrap = false;
  label_->Width = 0.0f;
  label_->FitToText(true, true);
  if (label_->Width > MaxTextWidth) {
    label_->Wrap = true;
    label_->Width = MaxTextWidth;
    label_->FitToText(false, true);
  }
  Width = label_->Width + PadX * 2.0f;
  Height = label_->Height + PadY * 2.0f;
}

}  // namespace tolvarin
