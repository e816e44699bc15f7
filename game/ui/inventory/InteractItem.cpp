/*
 * Shows one item on a popup card whose widgets are built once in the constructor and rewritten by
 * UIInit for each item. The NodeRefs taken while building are the link between the two: UIInit
 * writes through them, and the text getters read the same labels back, so they return what is on
 * the card. isColorName and EffectSplitType are read during UIInit, so a caller must set them
 * before it; a later change waits for the next UIInit.
 */
#include "game/ui/inventory/InteractItem.h"

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/base/BookTexts.h"
#include "game/items/ItemBase.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/inventory/DetailPanelLook.h"
#include "game/ui/inventory/ItemTexts.h"

namespace tolvarin {
namespace {

// The book reader has a text for it.
bool HaveBookText(const std::string& name) {
  return BookTexts::Have(name);
}

}  // namespace

InteractItem::InteractItem() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  auto& card = DialogLook::AddCard(*this, DetailPanelLook::Width, DetailPanelLook::Height);
  icon_ = DetailPanelLook::AddIcon(card).Ref();
  name_ = DetailPanelLook::AddField(card, "Name", 0).Ref();
  type_ = DetailPanelLook::AddField(card, "Type", 1).Ref();
  quality_ = DetailPanelLook::AddField(card, "Quality", 2).Ref();
  weight_ = DetailPanelLook::AddField(card, "Weight", 3).Ref();
  price_ = DetailPanelLook::AddField(card, "Price", 4).Ref();
  description_ = DetailPanelLook::AddBlock(card, "Description", 380.0f, 220.0f).Ref();
  effect_ = DetailPanelLook::AddBlock(card, "Effect", 620.0f, 290.0f).Ref();
  AddCloseButton();
}

void InteractItem::UIInit(const ItemBase& item) {
  itemId_ = item.Id;
  // Zero joins the effect lines with a comma; any other value, not just 1, gives line breaks.
  const std::string separator = EffectSplitType == 0 ? "," : "\n";
  if (auto* icon = dynamic_cast<IconView*>(icon_.Get())) icon->SetItem(item);
  SetTextOf(weight_, "重量：" + ItemTexts::Number(item.Weight));
  SetTextOf(name_, isColorName ? item.ColorName() : item.Name);
  SetTextOf(type_, "类型：" + item.ItemSubTypeStr());
  SetTextOf(quality_, "品质：" + item.QualityColorName());
  SetTextOf(description_, item.GetDescription());
  SetTextOf(price_, "价格：" + std::to_string(item.GetSellPrice()));
  // The book lookup takes the plain Name, since ColorName is display text. It comes last in the
  // chain, so it runs just for a BOOK whose subtype is Null.
  const bool readable = item.ItemType == ItemType::BOOK && item.SubType == ItemSubType::Null &&
                        HaveBookText(item.Name);
  SetTextOf(effect_, ItemTexts::ItemEffects(item, separator, ItemTexts::GameNames(), readable));
}

std::string InteractItem::NameText() const {
  return TextOf(name_);
}
std::string InteractItem::TypeText() const {
  return TextOf(type_);
}
std::string InteractItem::QualityText() const {
  return TextOf(quality_);
}
std::string InteractItem::WeightText() const {
  return TextOf(weight_);
}
std::string InteractItem::PriceText() const {
  return TextOf(price_);
}
std::string InteractItem::DescriptionText() const {
  return TextOf(description_);
}
std::string InteractItem::EffectText() const {
  return TextOf(effect_);
}

}  // namespace tolvarin
