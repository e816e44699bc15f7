/*
 * Draws rain from a running clock and an intensity, without storing anything per drop. ChangeTo
 * sets the goal, OnUpdate moves the intensity towards it, and Paint computes each streak's place
 * anew.
 */
#include "game/ui/effect/RainView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Painter.h"

namespace tolvarin {
namespace {

// A fixed scatter: drop i always starts at the same place, so the rain does not flicker.
float Scatter(int i, int salt) {
  // Unsigned arithmetic wraps by definition, so the hash is repeatable. The result lies from 0 to
  // 0.9999, and the salt gives each drop separate values for x, height and speed.
  unsigned h = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h % 10000u) / 10000.0f;
}

}  // namespace

RainView::RainView() : Widget("Rain") {
  AnchorMinX = AnchorMinY = 0.0f;
  AnchorMaxX = AnchorMaxY = 1.0f;
  RaycastTarget = false;
  SetActive(false);
}

void RainView::ChangeTo(float intensity, float seconds) {
  if (seconds <= 0) {
    intensity_ = to_ = intensity;
    duration_ = 0;
    SetActive(intensity_ > 0);
    return;
  }
  // Shown before the fade begins, while the intensity is still 0, as the fade runs in OnUpdate.
  if (intensity_ <= 0 && intensity > 0) SetActive(true);
  // Starting from the present value keeps a change made in mid-fade from jumping.
  from_ = intensity_;
  to_ = intensity;
  elapsed_ = 0;
  duration_ = seconds;
}

void RainView::OnUpdate(float dt) {
  clock_ += dt;
  if (duration_ <= 0) return;
  elapsed_ += dt;
  const float t = std::min(1.0f, elapsed_ / duration_);
  intensity_ = from_ + (to_ - from_) * t;
  if (t >= 1.0f) {
    duration_ = 0;
    intensity_ = to_;
    SetActive(intensity_ > 0);
  }
}

void RainView::Paint(engine::ui::Painter& p) const {
  const engine::ui::Rect r = p.Frame().CanvasRect();
  const int drops = static_cast<int>(std::round(intensity_ * MaxDrops));
  const float slant = wind_ ? 0.35f : 0.08f;
  const float length = 60.0f + 40.0f * intensity_;
  const engine::Color color{0.78f, 0.84f, 0.92f, 0.55f};
  for (int i = 0; i < drops; ++i) {
    const float speed = 1400.0f + 600.0f * Scatter(i, 3);
    // The cycle is longer than the canvas by one streak, so a drop wraps only after it has wholly
    // left the bottom.
    const float fall = std::fmod(Scatter(i, 2) * r.Height() + clock_ * speed, r.Height() + length);
    const float y = r.YMax - fall;
    const float x = r.XMin + std::fmod(Scatter(i, 1) * r.Width() + fall * slant, r.Width());
    p.Line(x, y, x - length * slant, y - length, p.AtLeastOnePixel(2.0f), color);
  }
}

}  // namespace tolvarin
