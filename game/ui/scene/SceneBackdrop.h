#pragma once

#include <vector>

#include "engine/app/Color.h"
#include "engine/ui/Widget.h"
#include "game/ui/main/DayPeriod.h"
#include "game/ui/scene/PlaceKind.h"

namespace engine::ui {
class Panel;
}

namespace tolvarin {

// The picture behind a place's cards: the sky of the hour and, over it, silhouettes painted for
// the kind of place (buildings and trees of the campus, shop fronts of a street, the wall and
// window of a room, hills, the sea by the coast, an island), in tones taken from the sky so
// they sit back behind the cards. A change of hour blends into the new colours.
class SceneBackdrop : public engine::ui::Widget {
 public:
  static constexpr float BlendSeconds = 1.2f;

  SceneBackdrop();

  // Paints the place; at once when the kind changes, blended when only the hour does.
  void Show(PlaceKind kind, int hour);

  PlaceKind Kind() const { return kind_; }
  int Hour() const { return hour_; }
  // How many silhouettes the kind has (the sky not counted).
  int ShapeCount() const { return static_cast<int>(shapes_.size()); }
  // The sky's colours as drawn now (mid-blend after a change of hour).
  engine::Color SkyTop() const;

 protected:
  void OnUpdate(float dt) override;

 private:
  // A silhouette: which tone it takes, and its panel.
  enum class Tone { Far, Near, Ground, Glass, Light, Sea, Wall, Green };
  struct Shape {
    Tone tone;
    engine::ui::Panel* panel;
  };

  void Build(PlaceKind kind);
  engine::ui::Panel& AddShape(Tone tone, float x, float y, float w, float h, float round);
  engine::ui::Panel& AddBand(Tone tone, float fromY, float toY);
  void Apply(const SkyGradient& sky, int hour);

  engine::ui::Panel* sky_ = nullptr;
  engine::ui::Widget* shapesRoot_ = nullptr;
  std::vector<Shape> shapes_;
  PlaceKind kind_ = PlaceKind::Campus;
  int hour_ = -1;
  SkyGradient from_{};
  SkyGradient to_{};
  float blend_ = 1.0f;
};

}  // namespace tolvarin
