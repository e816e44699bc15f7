#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace tolvarin {

// One hit effect drawn procedurally: the shape follows the family of the skill that hit (fist
// rings, blade slashes, arrows, a staff arc, darts, an inner-force glow) and plays once in
// PlaySeconds; the node removes itself after `lifetime` seconds.
class HitEffect : public engine::ui::Widget {
 public:
  static constexpr float PlaySeconds = 0.5f;
  static constexpr float Size = 260.0f;

  HitEffect(std::string effectName, bool flip, float lifetime);

  // 0 … 5 for the six families, -1 for a name that is not one of them (a plain burst).
  static int FamilyOf(const std::string& effectName);
  int Family() const { return family_; }
  float Age() const { return age_; }

  void Paint(engine::ui::Painter& painter) const override;

 protected:
  void OnUpdate(float dt) override;

 private:
  int family_ = -1;
  bool flip_ = false;
  float lifetime_ = 2.0f;
  float age_ = 0;
};

}  // namespace tolvarin
