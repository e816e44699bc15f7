#pragma once

#include "engine/ui/text/FontMetrics.h"

namespace engine::ui {

// A predictable fallback for tests and headless runs: wide (CJK, full-width) characters advance a
// full em, everything else half of one. Bold does not change widths.
class MonoMetrics final : public FontMetrics {
 public:
  float Advance(char32_t cp, float size, bool bold) const override;
};

}  // namespace engine::ui
