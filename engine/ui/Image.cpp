/*
 * Draws a picture from encoded bytes or, without them, from a path, either in one piece or as nine
 * slices. Paint asks the painter for the picture's size first and draws nothing when there is
 * none, since both the Uv region and the slices are worked out in picture pixels.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/ui/Painter.h"

namespace engine::ui {

namespace {

// One counter serves all images and its first key is 1, which leaves 0 to mean no bytes.
std::uint64_t NextEncodedKey() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

Image::Image(std::string name, std::string path) : Widget(std::move(name)), Path(std::move(path)) {
  RaycastTarget = true;
}

void Image::SetEncoded(std::string bytes) {
  encoded_ = std::make_shared<const std::string>(std::move(bytes));
  encodedKey_ = NextEncodedKey();
}

void Image::ClearEncoded() {
  encoded_.reset();
  encodedKey_ = 0;
}

void Image::ShareEncoded(const Image& from) {
  encoded_ = from.encoded_;
  encodedKey_ = from.encodedKey_;
}

void Image::Paint(Painter& p) const {
  PictureSource source;
  if (encoded_) {
    // A borrowed pointer: the bytes belong to encoded_.
    source.Bytes = encoded_.get();
    source.Key = encodedKey_;
    source.Owner = Name();
  } else if (!Path.empty()) {
    source.Path = Path;
  } else {
    return;
  }
  const std::optional<PictureSize> size = p.MeasurePicture(source);
  if (!size) return;
  // Uv counts from the picture's bottom-left, like the canvas; regions from its top-left.
  const float sx = float(size->Width) * Uv.U0;
  // V is flipped here: for a picture 100 high, V 0.25..1 gives sy 0 and sh 75, the upper three
  // quarters.
  const float sy = float(size->Height) * (1.0f - Uv.V1);
  const float sw = float(size->Width) * (Uv.U1 - Uv.U0);
  const float sh = float(size->Height) * (Uv.V1 - Uv.V0);
  Rect to = p.Frame().CanvasRect();
  if (PreserveAspect && sw > 0.0f && sh > 0.0f) {
    // The smaller ratio fits both sides: 200x100 in a 100x100 box gives k 0.5 and a 100x50
    // picture, 25 units from top and bottom.
    const float k = std::min(to.Width() / sw, to.Height() / sh);
    const float w = sw * k;
    const float h = sh * k;
    // The near edges move first because Width and Height must still read the old far edges.
    to.XMin += (to.Width() - w) * 0.5f;
    to.YMax -= (to.Height() - h) * 0.5f;
    to.XMax = to.XMin + w;
    to.YMin = to.YMax - h;
  }
  const Border& b = Slices;
  const bool sliced = b.Left > 0 || b.Right > 0 || b.Top > 0 || b.Bottom > 0;
  if (!sliced) {
    p.DrawPicture(source, PictureRegion{sx, sy, sw, sh}, to, Rotation, Tint);
    return;
  }
  // The horizontal scale sizes the insets on both axes.
  const float k = std::abs(p.Frame().ScaleX);
  const float srcX[4] = {sx, sx + b.Left, sx + sw - b.Right, sx + sw};
  const float srcY[4] = {sy, sy + b.Top, sy + sh - b.Bottom, sy + sh};
  const float toX[4] = {to.XMin, to.XMin + b.Left * k, to.XMax - b.Right * k, to.XMax};
  // Runs from top to bottom to match srcY, so canvas values fall as the row grows.
  const float toY[4] = {to.YMax, to.YMax - b.Top * k, to.YMin + b.Bottom * k, to.YMin};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const PictureRegion region{srcX[col], srcY[row], srcX[col + 1] - srcX[col],
                                 srcY[row + 1] - srcY[row]};
      const Rect cell{toX[col], toY[row + 1], toX[col + 1], toY[row]};
      // Drops cells without an inset and middles squeezed out: a box 50 wide with insets of 30
      // puts the middle at 30..20, a width of -10.
      if (region.Width <= 0.0f || region.Height <= 0.0f || cell.Width() <= 0.0f ||
          cell.Height() <= 0.0f) {
        continue;
      }
      p.DrawPicture(source, region, cell, 0.0f, Tint);
    }
  }
}

bool Image::LooksLikePicture(std::string_view head) {
  constexpr std::string_view png("\x89PNG\r\n\x1a\n", 8);
  constexpr std::string_view jpeg("\xFF\xD8\xFF", 3);
  // A head shorter than a signature cannot match it, so a PNG needs all 8 bytes.
  return head.starts_with(png) || head.starts_with(jpeg);
}

}  // namespace engine::ui
