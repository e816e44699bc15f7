/*
 * Gives fixed advances: at size 20, wide characters take 20, others 10.
 */
#include "engine/ui/text/MonoMetrics.h"

#include "engine/ui/text/CharClass.h"

namespace engine::ui {

float MonoMetrics::Advance(char32_t cp, float size, bool /*bold*/) const {
  return CharClass::IsWide(cp) ? size : size * 0.5f;
}

}  // namespace engine::ui
