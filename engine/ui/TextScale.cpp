#include "engine/ui/TextScale.h"

#include <algorithm>

namespace engine::ui {
namespace {

float scale = 1.0f;

}  // namespace

float TextScale::Get() {
  return scale;
}

void TextScale::Set(float s) {
  scale = (s == s) ? std::clamp(s, Min, Max) : 1.0f;
}

}  // namespace engine::ui
