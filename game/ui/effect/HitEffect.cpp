/*
 * Draws one hit as a short animation chosen by the effect's name and then removes its own node.
 * The constructor turns the name into a family number, OnUpdate adds up the age, and Paint works
 * out the whole picture from age, family and flip, keeping nothing between frames. Drawing ends at
 * PlaySeconds, while the node stays until lifetime_ has passed.
 */
#include "game/ui/effect/HitEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/Painter.h"

namespace tolvarin {
namespace {

// The position in this array is the family number Paint switches on, so reordering the names
// changes their shapes. A further name also needs a higher loop bound in FamilyOf and a case in
// Paint.
constexpr const char* kFamilies[] = {"技能拳掌通用", "技能刀剑通用", "技能远程通用",
                                     "技能棍棒通用", "技能暗器通用", "技能内功通用"};

engine::Color Fade(engine::Color c, float alpha) {
  c.A *= alpha;
  return c;
}

}  // namespace

HitEffect::HitEffect(std::string effectName, bool flip, float lifetime)
    : Widget("Effect:" + effectName),
      family_(FamilyOf(effectName)),
      flip_(flip),
      lifetime_(lifetime) {
  Width = Height = Size;
  RaycastTarget = false;
}

int HitEffect::FamilyOf(const std::string& effectName) {
  for (int i = 0; i < 6; ++i)
    if (effectName == kFamilies[i]) return i;
  return -1;
}

void HitEffect::OnUpdate(float dt) {
  age_ += dt;
  if (age_ >= lifetime_) Destroy();
}

void HitEffect::Paint(engine::ui::Painter& p) const {
  if (age_ >= PlaySeconds) return;
  // Progress from 0 to 1 over PlaySeconds: at an age of 0.25 s, t is 0.5 and the colours are at
  // half strength.
  const float t = std::clamp(age_ / PlaySeconds, 0.0f, 1.0f);
  const float alpha = 1.0f - t;
  const engine::ui::Rect r = p.Frame().CanvasRect();
  const float cx = r.CentreX();
  const float cy = r.CentreY();
  const float half = r.Width() * 0.5f;
  // The sign mirrors horizontal offsets in the slashes, arrows and staff arc; the other shapes
  // look the same either way and do not use it.
  const float dir = flip_ ? -1.0f : 1.0f;
  const float w = p.AtLeastOnePixel(6.0f);
  switch (family_) {
    case 0: {  // fist and palm: widening rings
      const engine::Color c{1.0f, 0.78f, 0.35f, 1};
      for (int k = 0; k < 3; ++k) {
        // The outer ring grows from 0.2 to 1.0 of the half width. The third has k = 2, so half
        // that radius and 0.4 of the opacity.
        const float rad = half * (0.2f + 0.8f * t) * (1.0f - 0.25f * k);
        const engine::ui::Rect ring{cx - rad, cy - rad, cx + rad, cy + rad};
        p.StrokeRoundedRect(ring, rad, w, Fade(c, alpha * (1.0f - 0.3f * k)));
      }
      break;
    }
    case 1: {  // blade and sword: crossing slashes drawn out
      const engine::Color c{0.92f, 0.96f, 1.0f, 1};
      // The slashes reach full length at t = 0.5; after that they only fade.
      const float reach = half * std::min(1.0f, t * 2.0f);
      p.Line(cx - half * dir, cy + half, cx - half * dir + 2 * reach * dir, cy + half - 2 * reach,
             w * 1.5f, Fade(c, alpha));
      p.Line(cx - half * dir, cy, cx - half * dir + 2 * reach * dir, cy - reach * 0.6f, w,
             Fade(c, alpha * 0.7f));
      break;
    }
    case 2: {  // ranged: arrows flying in
      const engine::Color c{0.85f, 0.9f, 0.6f, 1};
      for (int k = -1; k <= 1; ++k) {
        // The tips start a half width short of the centre and arrive there as t reaches 1.
        const float x = cx - dir * half * (1.0f - t);
        const float y = cy + k * half * 0.3f;
        p.Line(x - dir * half * 0.6f, y, x, y, w, Fade(c, alpha));
      }
      break;
    }
    case 3: {  // staff: a heavy arc of strokes
      const engine::Color c{0.9f, 0.55f, 0.3f, 1};
      for (int k = 0; k < 6; ++k) {
        // The last factor grows from 0.4 to 1, which fans the strokes out: the first one's start
        // turns from about 0.19 to 0.47 radians, the last one's from about 0.94 to 2.36.
        const float a0 = 3.1416f * (0.15f + 0.12f * k) * (0.4f + 0.6f * t);
        const float a1 = a0 + 0.3f;
        p.Line(cx + std::cos(a0) * half * dir, cy + std::sin(a0) * half,
               cx + std::cos(a1) * half * dir, cy + std::sin(a1) * half, w * 1.6f, Fade(c, alpha));
      }
      break;
    }
    case 4: {  // hidden weapons: darts scattering
      const engine::Color c{0.75f, 0.75f, 0.8f, 1};
      for (int k = 0; k < 8; ++k) {
        // 0.785 is about a quarter of pi, so eight darts go all the way round.
        const float a = 0.785f * k;
        // The inner end moves from 0.2 to 0.8 of the half width, so the outer end stops at 1.0,
        // the edge of the frame.
        const float d0 = half * 0.2f * (1 + t * 3);
        const float d1 = d0 + half * 0.2f;
        p.Line(cx + std::cos(a) * d0, cy + std::sin(a) * d0, cx + std::cos(a) * d1,
               cy + std::sin(a) * d1, w * 0.7f, Fade(c, alpha));
      }
      break;
    }
    case 5: {  // inner force: a soft glow that swells
      const engine::Color c{0.45f, 0.7f, 1.0f, 1};
      const float rad = half * (0.3f + 0.7f * t);
      const engine::ui::Rect glow{cx - rad, cy - rad, cx + rad, cy + rad};
      p.SoftShadow(glow, rad, half * 0.3f, Fade(c, alpha * 0.8f));
      p.FillRoundedRect(glow, rad, Fade(c, alpha * 0.35f));
      break;
    }
    default: {  // a plain burst
      const engine::Color c{1.0f, 0.9f, 0.6f, 1};
      const float rad = half * 0.5f * (0.5f + t);
      p.FillRoundedRect({cx - rad, cy - rad, cx + rad, cy + rad}, rad, Fade(c, alpha * 0.5f));
      break;
    }
  }
}

}  // namespace tolvarin
