/*
 * Tells whether a frame would look different by painting the trees into a painter that hashes
 * calls instead of drawing. Changed builds a fresh DigestPainter, runs PaintTree over the root and
 * then the overlay, and compares the result with the digest kept by Drawn. The order of calls
 * counts as well as their values, so two widgets that swap places in the draw order normally alter
 * the digest. Call Drawn only after the frame Changed looked at has really been drawn.
 */
#include "engine/ui/RedrawCheck.h"

#include <bit>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

// Folds the eight bytes lowest first by shifting, so the result does not depend on the machine's
// byte order.
void Digest::Add(std::uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    value_ ^= (value >> (8 * i)) & 0xffu;
    value_ *= 0x100000001b3ull;
  }
}

// Hashes the bit pattern, not the numeric value: 0.0 and -0.0 differ here, which costs at most a
// needless redraw.
void Digest::Add(float value) {
  Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
}

void Digest::Add(const engine::Color& c) {
  Add(c.R);
  Add(c.G);
  Add(c.B);
  Add(c.A);
}

namespace {

// Paints nothing: folds every call into a digest. Measuring goes to the real painter when
// there is one, so labels lay out and pictures size as they will be drawn.
class DigestPainter final : public Painter {
 public:
  explicit DigestPainter(Painter* measure) : measure_(measure) {}

  std::uint64_t Value() const { return digest_.Value(); }
  Digest& Fold() { return digest_; }

  float PixelsPerUnit() const override { return measure_ ? measure_->PixelsPerUnit() : 0.5f; }
  const FontMetrics& Metrics() const override {
    return measure_ ? measure_->Metrics() : Label::DefaultMetrics();
  }
  void FillRect(const Rect& r, engine::Color c) override { Call(1, r, c); }
  void FillRoundedRect(const Rect& r, float radius, engine::Color c) override {
    Call(2, r, c);
    digest_.Add(radius);
  }
  void FillRoundedRectGradient(const Rect& r, float radius, engine::Color top,
                               engine::Color bottom) override {
    Call(3, r, top);
    digest_.Add(bottom);
    digest_.Add(radius);
  }
  void StrokeRoundedRect(const Rect& r, float radius, float width, engine::Color c) override {
    Call(4, r, c);
    digest_.Add(radius);
    digest_.Add(width);
  }
  void SoftShadow(const Rect& r, float radius, float spread, engine::Color c,
                  float visibleBody) override {
    Call(5, r, c);
    digest_.Add(radius);
    digest_.Add(spread);
    digest_.Add(visibleBody);
  }
  void Line(float x0, float y0, float x1, float y1, float width, engine::Color c) override {
    // The rectangle only carries the two end points, so XMin may be larger than XMax.
    Call(6, Rect{x0, y0, x1, y1}, c);
    digest_.Add(width);
  }
  std::optional<PictureSize> MeasurePicture(const PictureSource& picture) override {
    std::optional<PictureSize> size =
        measure_ ? measure_->MeasurePicture(picture) : PictureSize{1, 1};
    digest_.Add(std::uint64_t{7});
    Source(picture);
    // Width goes in the high half and height in the low half; a picture without a size folds all
    // ones. A picture that becomes available therefore changes the digest.
    digest_.Add(size ? std::uint64_t(size->Width) << 32 | std::uint32_t(size->Height)
                     : ~std::uint64_t{0});
    return size;
  }
  void DrawPicture(const PictureSource& picture, const PictureRegion& region, const Rect& to,
                   float rotation, engine::Color tint) override {
    Call(8, to, tint);
    Source(picture);
    digest_.Add(region.X);
    digest_.Add(region.Y);
    digest_.Add(region.Width);
    digest_.Add(region.Height);
    digest_.Add(rotation);
  }
  // Glyph positions are local to the frame, so origin and scale are folded in to catch a text that
  // only moved or grew.
  void DrawText(const TextLayout& layout, float left, float top) override {
    const NodeFrame& f = Frame();
    digest_.Add(std::uint64_t{9});
    digest_.Add(Opacity());
    digest_.Add(f.OriginX);
    digest_.Add(f.OriginY);
    digest_.Add(f.ScaleX);
    digest_.Add(f.ScaleY);
    digest_.Add(left);
    digest_.Add(top);
    for (const GlyphPlacement& g : layout.Glyphs) {
      // Bold takes bit 32 and italic bit 33, above the codepoint, so a change of style alone is
      // noticed.
      digest_.Add(std::uint64_t(g.Codepoint) | std::uint64_t(g.Bold) << 32 |
                  std::uint64_t(g.Italic) << 33);
      digest_.Add(g.X);
      digest_.Add(g.Y);
      digest_.Add(g.Size);
      digest_.Add(g.Color);
    }
  }
  void PushClip(const Rect& r) override { Call(10, r, {}); }
  void PopClip() override { digest_.Add(std::uint64_t{11}); }
  void SetTextCursor(const Rect& r) override { Call(12, r, {}); }

 private:
  // Each kind of call has its own number, so a fill and a clip over the same rectangle do not fold
  // alike.
  void Call(std::uint64_t kind, const Rect& r, const engine::Color& c) {
    digest_.Add(kind);
    digest_.Add(Opacity());
    digest_.Add(r.XMin);
    digest_.Add(r.YMin);
    digest_.Add(r.XMax);
    digest_.Add(r.YMax);
    digest_.Add(c);
  }
  // Encoded pictures are told apart by Key alone, without reading their bytes: new bytes under an
  // old key would go unnoticed.
  void Source(const PictureSource& picture) {
    if (picture.Bytes) {
      digest_.Add(picture.Key);
      return;
    }
    for (char ch : picture.Path)
      digest_.Add(std::uint64_t(static_cast<unsigned char>(ch)));
    digest_.Add(std::uint64_t(picture.Path.size()));
  }

  // Not owned; may be null, in which case the fixed fallbacks above answer.
  Painter* measure_;
  Digest digest_;
};

}  // namespace

bool RedrawCheck::Changed(const Node& root, const Node* overlay, Painter* measure,
                          std::uint64_t context) {
  DigestPainter painter(measure);
  painter.Fold().Add(context);
  PaintTree(root, painter);
  if (overlay) {
    // Marks where the overlay begins; otherwise a widget moved from the end of the root to the
    // start of the overlay could leave the digest unchanged.
    painter.Fold().Add(std::uint64_t{13});
    PaintTree(*overlay, painter);
  }
  // Only looked_ is updated here, so a frame that was reported but not drawn is reported again
  // next time.
  looked_ = painter.Value();
  return !drawn_ || *drawn_ != looked_;
}

void RedrawCheck::Drawn() {
  drawn_ = looked_;
}

}  // namespace engine::ui
