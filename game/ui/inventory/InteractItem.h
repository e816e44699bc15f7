#pragma once

#include <string>

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace tolvarin {

struct ItemBase;

// The item detail panel (ViewItem): picture, name, type, quality, weight, price, description
// and the effect lines. One instance is reused.
class InteractItem : public BaseWindow {
 public:
  static constexpr const char* WndName = "ViewItem";

  InteractItem();

  // The name in its quality colour (else plain), and the effect lines split by line breaks
  // (1) or by "," (0).
  bool isColorName = true;
  int EffectSplitType = 1;

  void UIInit(const ItemBase& item);

  std::string NameText() const;
  std::string TypeText() const;
  std::string QualityText() const;
  std::string WeightText() const;
  std::string PriceText() const;
  std::string DescriptionText() const;
  std::string EffectText() const;
  // The item shown, by id (-1 before the first).
  int ItemId() const { return itemId_; }

 private:
  int itemId_ = -1;
  engine::NodeRef icon_, name_, type_, quality_, weight_, price_, description_, effect_;
};

}  // namespace tolvarin
