#include "engine/ui/Bar.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Bar::SetValue(float value) {
  value_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

}  // namespace engine::ui
