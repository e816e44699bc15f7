/*
 * Popup that describes one piece of equipment. The constructor lays out the card and keeps
 * references to its icon and labels, UIInit fills them from a piece, and the text getters read the
 * labels back. In internal mode the window hides the price and gives a quality range in place of
 * the effects.
 */
#include "game/ui/inventory/InteractEquip.h"

#include "engine/base/NumberText.h"
#include "engine/ui/Label.h"
#include "game/items/EquipmentBase.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemCatalogue.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/inventory/DetailPanelLook.h"
#include "game/ui/inventory/ItemTexts.h"

namespace tolvarin {

InteractEquip::InteractEquip() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  auto& card = DialogLook::AddCard(*this, DetailPanelLook::Width, DetailPanelLook::Height);
  icon_ = DetailPanelLook::AddIcon(card).Ref();
  name_ = DetailPanelLook::AddField(card, "Name", 0).Ref();
  type_ = DetailPanelLook::AddField(card, "Type", 1).Ref();
  quality_ = DetailPanelLook::AddField(card, "Quality", 2).Ref();
  level_ = DetailPanelLook::AddField(card, "Level", 3).Ref();
  price_ = DetailPanelLook::AddField(card, "Price", 4).Ref();
  // The field rows end at 348, so the blocks start at 380. They fill 380 to 490, 500 to 600, 610
  // to 820 and 840 to 900, inside the card's height of 960; a taller block means moving those
  // below it.
  description_ = DetailPanelLook::AddBlock(card, "Description", 380.0f, 110.0f).Ref();
  special_ = DetailPanelLook::AddBlock(card, "Special", 500.0f, 100.0f).Ref();
  effect_ = DetailPanelLook::AddBlock(card, "Effect", 610.0f, 210.0f).Ref();
  score_ = DetailPanelLook::AddBlock(card, "Score", 840.0f, 60.0f).Ref();
  AddCloseButton();
}

void InteractEquip::GetEffect(engine::ui::Label& text, const EquipmentBase& piece,
                              const std::string& separator) {
  text.SetText(ItemTexts::EquipEffect(piece, separator));
}

// Can be called again for another piece, since each field is rewritten and the price is switched
// both on and off. The two qualities matter only when isInternal is true.
void InteractEquip::UIInit(const EquipmentBase& piece, bool isInternal, ObjectQuality minQuality,
                           ObjectQuality maxQuality) {
  // The cast gives null for an empty reference as well as for another node type, and the icon is
  // then skipped.
  if (auto* icon = dynamic_cast<IconView*>(icon_.Get())) icon->SetEquip(piece);
  SetTextOf(name_, piece.ColorName());
  SetTextOf(type_, "类型：" + (piece.EquipType == EquipType::Weapon ? piece.WeaponTypeStr()
                                                                    : piece.EquipTypeStr()));
  SetTextOf(quality_, "品质：" + piece.QualityColorName());
  SetTextOf(description_, piece.Description);
  SetTextOf(price_, "价格：" + std::to_string(piece.GetSellPrice()));
  // The price text is set even when hidden, so PriceText still returns it; PriceShown tells the
  // two cases apart.
  if (engine::Node* price = price_.Get()) price->SetActive(!isInternal);
  SetTextOf(level_, std::to_string(piece.Level) + "级");
  const ItemCatalogue* catalogue = ItemCatalogue::TryCurrent();
  // Without a current catalogue the label is blanked, so no text of an earlier piece remains.
  SetTextOf(special_, catalogue ? piece.GetSpecialStr(*catalogue) : "");
  if (isInternal) {
    SetTextOf(effect_, "稀有度：" + InventoryMgr::QualityName(minQuality) + "—" +
                           InventoryMgr::QualityName(maxQuality));
  } else if (engine::ui::Label* effect = LabelOf(effect_)) {
    GetEffect(*effect, piece, "，");
  }
  SetTextOf(score_, "评分:" + engine::NumberText::Fixed(piece.Score, 1));
}

// UIInit keeps no copy of the piece, so this and the getters below report what the labels hold.
std::string InteractEquip::NameText() const {
  return TextOf(name_);
}
std::string InteractEquip::TypeText() const {
  return TextOf(type_);
}
std::string InteractEquip::QualityText() const {
  return TextOf(quality_);
}
std::string InteractEquip::LevelText() const {
  return TextOf(level_);
}
std::string InteractEquip::PriceText() const {
  return TextOf(price_);
}
// Reads the label's own active flag, and is false when the label no longer exists.
bool InteractEquip::PriceShown() const {
  const engine::Node* price = price_.Get();
  return price && price->ActiveSelf();
}
std::string InteractEquip::DescriptionText() const {
  return TextOf(description_);
}
std::string InteractEquip::SpecialText() const {
  return TextOf(special_);
}
std::string InteractEquip::EffectText() const {
  return TextOf(effect_);
}
std::string InteractEquip::ScoreText() const {
  return TextOf(score_);
}

}  // namespace tolvarin
