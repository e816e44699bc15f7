#pragma once

#include <string>

#include "engine/app/NodeRef.h"
#include "game/base/ObjectQuality.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Label;
}

namespace tolvarin {

struct EquipmentBase;

// The equipment detail panel (ViewEquip): picture, name, type, quality, level, price, the
// special effect, the attributes and the score. One instance is reused.
class InteractEquip : public BaseWindow {
 public:
  static constexpr const char* WndName = "ViewEquip";

  InteractEquip();

  // isInternal: a template before it is bought or made: the quality range stands where the
  // attributes would, and there is no price.
  void UIInit(const EquipmentBase& piece, bool isInternal = false,
              ObjectQuality minQuality = ObjectQuality::NORMAL,
              ObjectQuality maxQuality = ObjectQuality::NORMAL);

  // Writes the attribute text of the piece into the label.
  static void GetEffect(engine::ui::Label& text, const EquipmentBase& piece,
                        const std::string& separator);

  std::string NameText() const;
  std::string TypeText() const;
  std::string QualityText() const;
  std::string LevelText() const;
  std::string PriceText() const;
  bool PriceShown() const;
  std::string DescriptionText() const;
  std::string SpecialText() const;
  std::string EffectText() const;
  std::string ScoreText() const;

 private:
  engine::NodeRef icon_, name_, type_, quality_, level_, price_, description_, special_, effect_,
      score_;
};

}  // namespace tolvarin
