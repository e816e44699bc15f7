/*
 * Stands in for a real painter and turns each drawing call into an entry in Calls, which tests
 * then search with Of() or list with Whats(). The drawing methods pass through Put(), which adds
 * the opacity, frame and clip in force at that moment. Opacity() and Frame() come from the Painter
 * base, so the entries show what the tree walk set up around each widget.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Painter.h"
#include "engine/ui/text/MonoMetrics.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui::test {

// A painter that writes down what it is asked to paint, for tests without a display. Each
// call is one entry: what was painted, the rectangle, the colour with the opacity applied, and
// the clip in force.
class RecordingPainter : public Painter {
 public:
  struct Call {
    std::string What;
    Rect Area;
    engine::Color Color;
    // The overlap of the clips in force, or empty when nothing clips.
    std::optional<Rect> Clip;
    // Kept apart from Color, whose alpha is already multiplied by it.
    float Opacity = 1.0f;
    NodeFrame Frame;
  };

  std::vector<Call> Calls;
  // Pixels per canvas unit; the size every picture reports (none: all missing).
  float Scale = 0.5f;
  std::optional<PictureSize> PictureSizes = PictureSize{64, 32};

  float PixelsPerUnit() const override { return Scale; }
  const FontMetrics& Metrics() const override { return metrics_; }
  void FillRect(const Rect& r, engine::Color c) override { Put("rect", r, c); }
  void FillRoundedRect(const Rect& r, float, engine::Color c) override { Put("rounded", r, c); }
  // Only the top colour is kept; a test cannot see the bottom one.
  void FillRoundedRectGradient(const Rect& r, float, engine::Color top, engine::Color) override {
    Put("gradient", r, top);
  }
  void StrokeRoundedRect(const Rect& r, float, float, engine::Color c) override {
    Put("stroke", r, c);
  }
  void SoftShadow(const Rect& r, float, float, engine::Color c, float) override {
    Put("shadow", r, c);
  }
  void Line(float x0, float y0, float x1, float y1, float, engine::Color c) override {
    Put("line", Rect{x0, y0, x1, y1}, c);
  }
  std::optional<PictureSize> MeasurePicture(const PictureSource&) override { return PictureSizes; }
  void DrawPicture(const PictureSource& picture, const PictureRegion&, const Rect& to, float,
                   engine::Color tint) override {
    Put("picture:" + std::string(picture.Bytes ? "bytes" : picture.Path), to, tint);
  }
  void DrawText(const TextLayout& layout, float left, float top) override {
    std::string text;
    for (const GlyphPlacement& g : layout.Glyphs)
      text += g.Codepoint < 0x80 ? char(g.Codepoint) : '?';
    // Text comes in the widget's own units with y upwards, so the bottom is top minus height;
    // ToCanvas makes the area comparable with the other entries. The colour is that of the first
    // glyph.
    Put("text:" + text, Frame().ToCanvas(Rect{left, top - layout.Height, left + layout.Width, top}),
        layout.Glyphs.empty() ? engine::Color{} : layout.Glyphs.front().Color);
  }
  void PushClip(const Rect& r) override {
    // Each entry is already cut by the one below, so the last is the whole clip: (0, -50, 400, 50)
    // inside (-200, -200, 200, 200) is stored as (0, -50, 200, 50).
    clips_.push_back(clips_.empty() ? r : clips_.back().Intersect(r));
    Put("push-clip", r, {});
  }
  void PopClip() override {
    if (!clips_.empty()) clips_.pop_back();
    Put("pop-clip", {}, {});
  }

  // The calls whose What starts with `prefix`.
  std::vector<Call> Of(const std::string& prefix) const {
    std::vector<Call> out;
    for (const Call& c : Calls)
      if (c.What.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  std::vector<std::string> Whats() const {
    std::vector<std::string> out;
    for (const Call& c : Calls)
      out.push_back(c.What);
    return out;
  }

 private:
  void Put(std::string what, const Rect& r, engine::Color c) {
    c.A *= Opacity();
    Calls.push_back(Call{std::move(what), r, c,
                         clips_.empty() ? std::nullopt : std::optional<Rect>(clips_.back()),
                         Opacity(), Frame()});
  }

  MonoMetrics metrics_;
  std::vector<Rect> clips_;
};

}  // namespace engine::ui::test
