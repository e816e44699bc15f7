/*
 * The constructor builds the card once, with a title, a row of picture slots and a wrapped text,
 * and keeps node references to them. UIInit then refills that card: it hides the slots, shows one
 * per given path, fits the text box to the space left and opens the window. The getters read back
 * from the nodes, so they report what is on the card and no second copy has to be kept in step.
 */
#include "game/ui/detail/DetailWindow.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"
#include "game/ui/icons/IconView.h"

namespace tolvarin {
namespace {

constexpr float kWidth = 1600.0f;
constexpr float kHeight = 1100.0f;
constexpr float kPictureSize = 300.0f;
constexpr float kPictureTop = DialogLook::TitleTop + DialogLook::TitleHeight + 24.0f;

}  // namespace

DetailWindow::DetailWindow() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  title_ = DialogLook::AddTitle(card, "Title").Ref();

  auto& pictures = card.Add<engine::ui::HorizontalLayout>("Pictures");
  pictures.AnchorMinX = 0.0f;
  pictures.AnchorMaxX = 1.0f;
  pictures.AnchorMinY = pictures.AnchorMaxY = 1.0f;
  pictures.PivotY = 1.0f;
  pictures.Y = -kPictureTop;
  // The anchors span the card, so Width is a difference from the card's width: a negative value
  // leaves SidePadding free on both sides.
  pictures.Width = -2.0f * DialogLook::SidePadding;
  pictures.Height = kPictureSize;
  pictures.Spacing = 32.0f;
  pictures.ChildAlignment = engine::ui::Align::MiddleCenter;
  pictures_ = pictures.Ref();
  for (int i = 0; i < PictureSlots; ++i) {
    auto& icon = pictures.Add<IconView>("Picture" + std::to_string(i));
    icon.Width = icon.Height = kPictureSize;
    slots_.push_back(icon.Ref());
  }

  auto& content = card.Add<engine::ui::Label>("Content");
  content.AnchorMinX = content.AnchorMinY = 0.0f;
  content.AnchorMaxX = content.AnchorMaxY = 1.0f;
  content.Width = -2.0f * DialogLook::SidePadding;
  content.FontSize = engine::ui::Theme::BodySize;
  content.TextColor = engine::ui::Theme::Ink();
  content.Wrap = true;
  content.BestFit = true;
  content.MaxFontSize = static_cast<int>(engine::ui::Theme::BodySize);
  content.MinFontSize = static_cast<int>(engine::ui::Theme::CaptionSize) - 4;
  content_ = content.Ref();
  AddCloseButton();
}

// The index is not checked, so it must lie in 0 to PictureSlots - 1. Callers test the result for
// null.
IconView* DetailWindow::Slot(int index) const {
  return dynamic_cast<IconView*>(slots_[static_cast<std::size_t>(index)].Get());
}

void DetailWindow::UIInit(const std::string& content, const std::string& title,
                          const std::vector<std::string>& sp) {
  auto* area = dynamic_cast<engine::ui::Widget*>(pictures_.Get());
  // The window is reused, so the slots are hidden first; otherwise two pictures after an earlier
  // four would leave the last two showing.
  for (int i = 0; i < PictureSlots; ++i)
    if (IconView* slot = Slot(i)) slot->SetActive(false);
  const int shown = std::min<int>(PictureSlots, static_cast<int>(sp.size()));
  for (int i = 0; i < shown; ++i) {
    if (IconView* slot = Slot(i)) {
      const std::string& path = sp[static_cast<std::size_t>(i)];
      // A missing picture is painted with the last part of its path.
      const std::size_t cut = path.find_last_of('/');
      // "Icons/Objects/Sword" gives the name "Sword"; a path without a slash is used whole.
      slot->Set(IconKind::Object, cut == std::string::npos ? path : path.substr(cut + 1), -1, path);
      slot->SetActive(true);
    }
  }
  if (area) area->SetActive(shown > 0);
  // The text fills the card below the pictures, or below the title when there are none.
  if (auto* text = dynamic_cast<engine::ui::Label*>(content_.Get())) {
    const float top = shown > 0 ? kPictureTop + kPictureSize + 24.0f : kPictureTop;
    const float bottom = 48.0f;
    // Height is again a difference, and Y moves the centre of the box. With a top of 448 and a
    // bottom of 48, Height is -496 and Y is -200: in the 1100 high card the box is 604 high and
    // runs from 448 below the card's top to 48 above its bottom.
    text->Height = -(top + bottom);
    text->Y = (bottom - top) * 0.5f;
  }
  SetTextOf(title_, title);
  SetTextOf(content_, content);
  Open();
}

std::string DetailWindow::Title() const {
  return TextOf(title_);
}

std::string DetailWindow::Content() const {
  return TextOf(content_);
}

bool DetailWindow::PictureAreaShown() const {
  const engine::Node* area = pictures_.Get();
  return area && area->ActiveSelf();
}

std::vector<std::string> DetailWindow::ShownPictures() const {
  std::vector<std::string> shown;
  if (!PictureAreaShown()) return shown;
  for (int i = 0; i < PictureSlots; ++i) {
    if (IconView* slot = Slot(i); slot && slot->ActiveSelf()) shown.push_back(slot->Path());
  }
  return shown;
}

}  // namespace tolvarin
