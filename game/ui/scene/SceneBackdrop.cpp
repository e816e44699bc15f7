/*
 * Paints a place as one gradient panel for the sky with flat rounded panels over it. Build lays
 * the panels out for a kind of place and records each with its tone, but gives them no colour.
 * Show decides between a rebuild and a blend, OnUpdate carries the blend on, and both hand the
 * mixed sky to Apply, which derives the fills from it. A Build must therefore be followed by an
 * Apply before the picture has its colours.
 */
#include "game/ui/scene/SceneBackdrop.h"

#include <algorithm>
#include <string>

#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"

namespace tolvarin {
namespace {

using engine::Color;
using engine::ui::Theme;

// With the anchors on opposite corners, Width and Height are added to the parent's size, so zero
// fills it exactly.
void StretchAll(engine::ui::Widget& w) {
  w.AnchorMinX = w.AnchorMinY = 0.0f;
  w.AnchorMaxX = w.AnchorMaxY = 1.0f;
  w.Width = w.Height = 0.0f;
  w.X = w.Y = 0.0f;
}

Color Lerp(Color a, Color b, float t) {
  return Theme::Mix(a, b, std::clamp(t, 0.0f, 1.0f));
}

bool IsNight(int hour) {
  return PeriodOfHour(hour) == DayPeriod::Night;
}

}  // namespace

SceneBackdrop::SceneBackdrop() : engine::ui::Widget("SceneBackdrop") {
  StretchAll(*this);
  RaycastTarget = false;
  // Some shapes reach past the edges, such as the hills that start below the bottom; clipping cuts
  // them off here.
  Clip = true;
  sky_ = &Add<engine::ui::Panel>("Sky");
  StretchAll(*sky_);
  sky_->RaycastTarget = false;
  sky_->Border = false;
  sky_->Shadow = false;
  sky_->Gradient = true;
  shapesRoot_ = &Add<engine::ui::Widget>("Shapes");
  StretchAll(*shapesRoot_);
  shapesRoot_->RaycastTarget = false;
  // Only the layout is made here. The first Show builds again, because hour_ is still -1, and
  // brings the colours.
  Build(kind_);
}

// x, y: the shape's bottom centre as fractions of the backdrop (y 0 at the bottom); w, h in
// canvas units; round: the corner radius as a fraction of the shorter side.
engine::ui::Panel& SceneBackdrop::AddShape(Tone tone, float x, float y, float w, float h,
                                           float round) {
  auto& panel = shapesRoot_->Add<engine::ui::Panel>("Shape" + std::to_string(shapes_.size()));
  panel.RaycastTarget = false;
  panel.Border = false;
  panel.Shadow = false;
  panel.AnchorMinX = panel.AnchorMaxX = x;
  panel.AnchorMinY = panel.AnchorMaxY = y;
  panel.PivotX = 0.5f;
  panel.PivotY = 0.0f;
  panel.Width = w;
  panel.Height = h;
  // A round of 0.5 makes a 150 by 150 shape a circle of radius 75 and a 14 by 300 post a bar with
  // fully rounded ends.
  panel.Radius = std::min(w, h) * round;
  shapes_.push_back({tone, &panel});
  return panel;
}

engine::ui::Panel& SceneBackdrop::AddBand(Tone tone, float fromY, float toY) {
  auto& panel = AddShape(tone, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f);
  panel.AnchorMinX = 0.0f;
  panel.AnchorMaxX = 1.0f;
  panel.AnchorMinY = fromY;
  panel.AnchorMaxY = toY;
  panel.PivotY = 0.5f;
  panel.Radius = 0.0f;
  return panel;
}

// The order of the calls is the order of painting: later shapes lie over earlier ones, so ground
// bands mostly come last and the wall of a room first. The old panels are destroyed before the
// list is cleared, since it holds the only pointers to them.
void SceneBackdrop::Build(PlaceKind kind) {
  for (const Shape& shape : shapes_)
    shape.panel->DestroyImmediate();
  shapes_.clear();
  switch (kind) {
    case PlaceKind::Campus:
      AddShape(Tone::Light, 0.82f, 0.62f, 150, 150, 0.5f);  // sun or moon
      AddShape(Tone::Far, 0.16f, 0.0f, 420, 520, 0.04f);
      AddShape(Tone::Far, 0.36f, 0.0f, 300, 380, 0.04f);
      AddShape(Tone::Far, 0.58f, 0.0f, 120, 700, 0.06f);  // the clock tower
      AddShape(Tone::Far, 0.78f, 0.0f, 460, 440, 0.04f);
      // Nine round crowns in even steps from x 0.06 to 0.94, overlapping the feet of the
      // buildings.
      for (int i = 0; i < 9; ++i)
        AddShape(Tone::Green, 0.06f + 0.11f * float(i), 0.02f, 230, 230, 0.5f);
      AddBand(Tone::Ground, 0.0f, 0.08f);
      break;
    case PlaceKind::Street:
      AddShape(Tone::Light, 0.2f, 0.7f, 120, 120, 0.5f);
      for (int i = 0; i < 7; ++i) {
        // Indexed by i, so the list needs at least as many heights as the loop has steps.
        const float heights[] = {520, 640, 460, 700, 560, 480, 620};
        AddShape(Tone::Far, 0.07f + 0.145f * float(i), 0.0f, 330, heights[i], 0.03f);
      }
      for (int i = 0; i < 5; ++i) {
        AddShape(Tone::Near, 0.1f + 0.2f * float(i), 0.06f, 380, 250, 0.04f);   // shop front
        AddShape(Tone::Glass, 0.1f + 0.2f * float(i), 0.13f, 250, 110, 0.08f);  // its window
      }
      // Posts stand at 0.2, 0.4, 0.6 and 0.8, midway between the shop fronts at 0.1, 0.3 and so on
      // to 0.9.
      for (int i = 0; i < 4; ++i) {
        AddShape(Tone::Near, 0.2f + 0.2f * float(i), 0.06f, 14, 300, 0.5f);  // lamp post
        AddShape(Tone::Light, 0.2f + 0.2f * float(i), 0.33f, 44, 44, 0.5f);  // lamp
      }
      AddBand(Tone::Ground, 0.0f, 0.06f);
      break;
    case PlaceKind::Indoors:
      AddBand(Tone::Wall, 0.0f, 1.0f);
      AddShape(Tone::Glass, 0.2f, 0.38f, 420, 420, 0.03f);  // windows onto the sky
      AddShape(Tone::Glass, 0.8f, 0.38f, 420, 420, 0.03f);
      // AddShape puts the pivot at the bottom; moving it to the middle makes 0.57 the centre of
      // the bar that divides each window.
      AddShape(Tone::Near, 0.2f, 0.57f, 16, 420, 0.0f).PivotY = 0.5f;
      AddShape(Tone::Near, 0.8f, 0.57f, 16, 420, 0.0f).PivotY = 0.5f;
      AddShape(Tone::Far, 0.5f, 0.12f, 700, 24, 0.5f);  // a shelf
      AddBand(Tone::Ground, 0.0f, 0.12f);
      break;
    case PlaceKind::Hills:
      AddShape(Tone::Light, 0.74f, 0.6f, 140, 140, 0.5f);
      // These are full circles with their lower part below the backdrop, so only the tops show, as
      // rounded hills.
      AddShape(Tone::Far, 0.15f, -0.5f, 1400, 1400, 0.5f);
      AddShape(Tone::Far, 0.62f, -0.62f, 1700, 1700, 0.5f);
      AddShape(Tone::Green, 0.35f, -0.9f, 1500, 1500, 0.5f);
      AddShape(Tone::Green, 0.92f, -0.75f, 1100, 1100, 0.5f);
      for (int i = 0; i < 6; ++i)
        AddShape(Tone::Near, 0.05f + 0.18f * float(i), 0.12f + 0.03f * float(i % 2), 90, 260, 0.5f);
      break;
    case PlaceKind::Coast:
      // The light's lower edge is at 0.42, the same height as the top of the sea, so it rests on
      // the horizon.
      AddShape(Tone::Light, 0.68f, 0.42f, 170, 170, 0.5f);
      AddShape(Tone::Far, 0.1f, 0.2f, 900, 260, 0.5f);  // a headland
      AddBand(Tone::Sea, 0.0f, 0.42f);
      AddShape(Tone::Near, 0.3f, 0.0f, 90, 300, 0.1f);  // the pier's posts and deck
      AddShape(Tone::Near, 0.38f, 0.0f, 90, 300, 0.1f);
      AddShape(Tone::Near, 0.34f, 0.2f, 520, 40, 0.3f);
      AddBand(Tone::Ground, 0.0f, 0.06f);
      break;
    case PlaceKind::Island:
      AddShape(Tone::Light, 0.22f, 0.6f, 150, 150, 0.5f);
      AddBand(Tone::Sea, 0.0f, 0.48f);
      AddShape(Tone::Far, 0.55f, 0.16f, 1200, 520, 0.5f);  // the island
      AddShape(Tone::Near, 0.5f, 0.5f, 26, 260, 0.5f);     // a palm's trunk and crown
      AddShape(Tone::Near, 0.5f, 0.62f, 260, 130, 0.5f);
      AddShape(Tone::Near, 0.62f, 0.45f, 240, 240, 0.5f);
      break;
  }
  kind_ = kind;
}

void SceneBackdrop::Show(PlaceKind kind, int hour) {
  const SkyGradient sky = SkyOfHour(hour);
  // A negative hour_ means nothing was shown yet. In that case, or for a new kind, the panels are
  // replaced and there is no old picture to blend from, so both ends of the blend are set to the
  // same sky.
  if (kind != kind_ || hour_ < 0) {
    Build(kind);
    from_ = to_ = sky;
    blend_ = 1.0f;
  } else if (hour != hour_) {
    // From what is drawn now, so a change during a blend does not jump.
    from_ = {Lerp(from_.Top, to_.Top, blend_), Lerp(from_.Bottom, to_.Bottom, blend_)};
    to_ = sky;
    blend_ = 0.0f;
  }
  hour_ = hour;
  // A repeated call with the same kind and hour changes no blend state and only reapplies the
  // colours, so a running blend goes on.
  Apply({Lerp(from_.Top, to_.Top, blend_), Lerp(from_.Bottom, to_.Bottom, blend_)}, hour);
}

engine::Color SceneBackdrop::SkyTop() const {
  return sky_->Fill;
}

void SceneBackdrop::OnUpdate(float dt) {
  if (blend_ >= 1.0f) return;
  // The step is the frame's share of BlendSeconds: 0.3 s adds 0.25. The cap makes blend_ reach
  // exactly 1, which ends the updates.
  blend_ = std::min(1.0f, blend_ + dt / BlendSeconds);
  Apply({Lerp(from_.Top, to_.Top, blend_), Lerp(from_.Bottom, to_.Bottom, blend_)}, hour_);
}

void SceneBackdrop::Apply(const SkyGradient& sky, int hour) {
  sky_->Fill = sky.Top;
  sky_->FillBottom = sky.Bottom;
  const Color ink = Theme::Ink();
  // Taken from the hour and not from the mixed sky, so the light, sea and wall switch their night
  // values at the start of a blend while the sky itself still fades.
  const bool night = IsNight(hour);
  for (const Shape& shape : shapes_) {
    Color c;
    switch (shape.tone) {
      case Tone::Far:
        c = Theme::WithAlpha(Lerp(sky.Top, ink, 0.22f), 0.55f);
        break;
      case Tone::Near:
        c = Theme::WithAlpha(Lerp(sky.Bottom, ink, 0.36f), 0.6f);
        break;
      case Tone::Ground:
        c = Theme::WithAlpha(Lerp(sky.Bottom, ink, 0.3f), 0.5f);
        break;
      // The glass follows the top of the sky, lightened a little, so a window in a wall seems to
      // look outside.
      case Tone::Glass:
        c = Theme::WithAlpha(Lerp(sky.Top, Color{1, 1, 1, 1}, 0.2f), 0.85f);
        break;
      case Tone::Light:
        c = night ? Theme::WithAlpha(Theme::Hex(0xF1ECD8), 0.85f)
                  : Theme::WithAlpha(Theme::Hex(0xF6D98A), 0.8f);
        break;
      case Tone::Sea:
        c = Theme::WithAlpha(Lerp(Theme::Hex(0x3F7389), sky.Top, night ? 0.1f : 0.35f), 0.75f);
        break;
      case Tone::Green:
        c = Theme::WithAlpha(Lerp(Lerp(sky.Bottom, Theme::Hex(0x5E8A5A), 0.55f), ink, 0.2f), 0.6f);
        break;
      case Tone::Wall:
        c = Lerp(Theme::PaperDeep(), ink, night ? 0.35f : 0.06f);
        break;
    }
    // Both ends of the fill get the same colour, which keeps a silhouette flat.
    shape.panel->Fill = c;
    shape.panel->FillBottom = c;
  }
}

}  // namespace tolvarin
