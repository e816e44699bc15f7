/*
 * Draws one entry of the choice window as a wide button with a picture, two texts and a smaller
 * button for choosing. The constructor builds the parts once and keeps references to them; the
 * three UIInit methods then switch the same parts between an item, a piece and the empty choice.
 * Presses go out through OnChoose and OnView, which the owner sets anew whenever it binds the cell
 * to an entry.
 */
#include "game/ui/select/SelectWindowGrid.h"

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"
#include "game/ui/common/LabelRef.h"
#include "game/ui/icons/IconView.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

constexpr float kIconSize = 112.0f;

// Makes a one-line text fixed to the parent's left edge and vertical middle. It starts from the
// given size and may shrink to four below CaptionSize so that long names fit the width.
engine::ui::Label& AddText(engine::Node& parent, const char* name, float x, float y, float width,
                           float size) {
  auto& label = parent.Add<engine::ui::Label>(name);
  label.AnchorMinX = label.AnchorMaxX = 0.0f;
  label.AnchorMinY = label.AnchorMaxY = 0.5f;
  label.PivotX = 0.0f;
  label.X = x;
  label.Y = y;
  label.Width = width;
  label.Height = 48.0f;
  label.FontSize = size;
  label.TextColor = Theme::Ink();
  label.Wrap = false;
  label.BestFit = true;
  label.MaxFontSize = static_cast<int>(size);
  label.MinFontSize = static_cast<int>(Theme::CaptionSize) - 4;
  label.Vertical = engine::ui::VAlign::Middle;
  return label;
}

}  // namespace

SelectWindowGrid::SelectWindowGrid() : Button("SelectWindowGrid", "") {
  Width = 760.0f;
  Height = 150.0f;
  // The button's own label is hidden because the name is drawn by name_; the UIInit methods still
  // call SetText, so the button carries the text of its entry.
  SetLabelShown(false);

  auto& icon = Add<IconView>("Icon");
  icon.AnchorMinX = icon.AnchorMaxX = 0.0f;
  icon.PivotX = 0.0f;
  icon.X = 20.0f;
  icon.Width = icon.Height = kIconSize;
  icon_ = icon.Ref();

  // The remove look: a struck-out circle where the picture would be.
  auto& remove = Add<engine::ui::Label>("Remove", "⊘");
  // Takes the same box as the icon, since only one of the two is shown at a time.
  remove.AnchorMinX = remove.AnchorMaxX = 0.0f;
  remove.PivotX = 0.0f;
  remove.X = 20.0f;
  remove.Width = remove.Height = kIconSize;
  remove.FontSize = 80.0f;
  remove.TextColor = Theme::WithAlpha(Theme::Ink(), 0.5f);
  remove.Horizontal = engine::ui::HAlign::Center;
  remove.Vertical = engine::ui::VAlign::Middle;
  remove.SetActive(false);
  remove_ = remove.Ref();

  // The texts span 156 to 536: 24 right of the icon, which ends at 132, and 24 left of the choose
  // button, which starts at 760 - 20 - 180 = 560.
  name_ = AddText(*this, "Name", 156.0f, 26.0f, 380.0f, Theme::BodySize).Ref();
  count_ = AddText(*this, "Count", 156.0f, -30.0f, 380.0f, Theme::CaptionSize).Ref();

  auto& choose = Add<engine::ui::Button>("Choose", ChooseText);
  choose.AnchorMinX = choose.AnchorMaxX = 1.0f;
  choose.PivotX = 1.0f;
  choose.X = -20.0f;
  choose.Width = 180.0f;
  choose.Height = 80.0f;
  if (engine::ui::Label* label = choose.GetLabel()) label->FontSize = Theme::BodySize;
  choose.AddListener([this] {
    if (OnChoose) {
      // A copy is called because choosing may refresh the list, and binding the cell again assigns
      // OnChoose while it would still be running.
      auto choose = OnChoose;
      choose();
    }
  });
  choose_ = choose.Ref();

  AddListener([this] {
    if (OnView) {
      // Copied for the same reason as OnChoose, so the handler may be replaced during the call.
      auto view = OnView;
      view();
    }
  });
}

// Every part is set, even those that seldom change, because the recycled cell may have shown the
// empty choice before and have its icon hidden.
void SelectWindowGrid::UIInit(const ItemBase& item, int count) {
  empty_ = false;
  if (IconView* icon = Icon()) {
    icon->SetActive(true);
    icon->SetItem(item);
  }
  if (engine::Node* remove = remove_.Get()) remove->SetActive(false);
  SetTextOf(name_, item.ColorName());
  SetTextOf(count_, std::to_string(count));
  SetText(item.Name);
  NameChoose(item.Name);
}

void SelectWindowGrid::UIInitEquip(const EquipmentBase& piece) {
  empty_ = false;
  if (IconView* icon = Icon()) {
    icon->SetActive(true);
    icon->SetEquip(piece);
  }
  if (engine::Node* remove = remove_.Get()) remove->SetActive(false);
  SetTextOf(name_, piece.ColorName());
  // A piece has no count, so the one left by an earlier item is cleared.
  SetTextOf(count_, "");
  SetText(piece.Name);
  NameChoose(piece.Name);
}

void SelectWindowGrid::UIInitEmpty() {
  empty_ = true;
  if (IconView* icon = Icon()) icon->SetActive(false);
  if (engine::Node* remove = remove_.Get()) remove->SetActive(true);
  SetTextOf(name_, "");
  SetTextOf(count_, "");
  SetText(RemoveText);
  // Gives the choose button the name "选择:不选择", so the empty choice can be found like the others.
  NameChoose(RemoveText);
}

void SelectWindowGrid::NameChoose(const std::string& thing) {
  if (engine::Node* choose = choose_.Get()) choose->SetName(std::string(ChooseText) + ":" + thing);
}

std::string SelectWindowGrid::NameText() const {
  return TextOf(name_);
}

std::string SelectWindowGrid::CountText() const {
  return TextOf(count_);
}

// Null when the referenced node is gone, so callers test the result.
IconView* SelectWindowGrid::Icon() const {
  return dynamic_cast<IconView*>(icon_.Get());
}

engine::ui::Button* SelectWindowGrid::ChooseButton() const {
  return dynamic_cast<engine::ui::Button*>(choose_.Get());
}

}  // namespace tolvarin
