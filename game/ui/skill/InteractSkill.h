#pragma once

#include <string>

#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Label;
}

namespace tolvarin {

class IconView;
struct GongFaData;
struct SkillData;

// The detail view of a skill (window "ViewSkill"): effects at the level, special, level and
// next cost, inner-force cost, yin-yang kind and family.
class InteractSkill : public BaseWindow {
 public:
  static constexpr const char* WndName = "ViewSkill";

  InteractSkill();

  void UIInit(const SkillData& sk, int level);
  // The form taking a name does nothing.
  void UIInit(const std::string& /*name*/) {}

  engine::ui::Label& Text(const char* name) const;

 private:
  IconView* icon_ = nullptr;
};

// The detail view of an inner art (window "ViewGongFa").
class InteractGongFa : public BaseWindow {
 public:
  static constexpr const char* WndName = "ViewGongFa";

  InteractGongFa();

  void UIInit(const GongFaData& gf, int level);
  void UIInit(const std::string& /*name*/) {}

  engine::ui::Label& Text(const char* name) const;

 private:
  IconView* icon_ = nullptr;
};

}  // namespace tolvarin
