#pragma once

#include "engine/ui/Widget.h"

namespace tolvarin {

// Rain drawn as falling streaks over the whole canvas; the number of streaks follows the
// intensity (0 … 1) and the wind slants them. Takes no pointer hits.
class RainView : public engine::ui::Widget {
 public:
  static constexpr int MaxDrops = 160;

  RainView();

  float Intensity() const { return intensity_; }
  bool Wind() const { return wind_; }
  void SetWind(bool on) { wind_ = on; }
  // At once (seconds <= 0) or linearly over `seconds`; shown while the intensity is above 0.
  void ChangeTo(float intensity, float seconds);
  bool Changing() const { return duration_ > 0; }

  void Paint(engine::ui::Painter& painter) const override;

 protected:
  void OnUpdate(float dt) override;

 private:
  float intensity_ = 0;
  float from_ = 0;
  float to_ = 0;
  float elapsed_ = 0;
  float duration_ = 0;
  float clock_ = 0;
  bool wind_ = false;
};

}  // namespace tolvarin
