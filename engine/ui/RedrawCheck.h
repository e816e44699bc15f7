#pragma once

#include <cstdint>
#include <optional>

#include "engine/app/Color.h"
#include "engine/app/Node.h"

namespace engine::ui {

class Painter;

// A 64-bit digest of values folded in one by one (FNV-1a over their bits).
class Digest {
 public:
  void Add(std::uint64_t value);
  void Add(float value);
  void Add(const engine::Color& c);
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

// Decides whether a frame must be drawn. What the trees would paint now is reduced to a digest
// of every paint call (kind, place, colour, glyph, picture, clip), made through the very Paint
// methods the renderer calls, and compared with the digest of the frame drawn last. So a change
// made through a plain field is seen like one made through a setter, a change to something not
// shown (an inactive window) costs no frame, and a widget that paints itself needs nothing more.
class RedrawCheck {
 public:
  // Whether drawing `root` (then `overlay`) now would paint something other than the frame
  // drawn last; always true before the first frame and after Invalidate. `measure` answers
  // text metrics, picture sizes and the pixel size as the renderer will (without it: the
  // labels' default metrics, pictures of one pixel, half a pixel per canvas unit). `context`
  // is a digest of what lies outside the trees (the output size, the background).
  bool Changed(const Node& root, const Node* overlay = nullptr, Painter* measure = nullptr,
               std::uint64_t context = 0);
  // The frame Changed looked at last has been drawn.
  void Drawn();
  // The next Changed says yes (the window was exposed, or its contents lost).
  void Invalidate() { drawn_.reset(); }

 private:
  std::optional<std::uint64_t> drawn_;
  std::uint64_t looked_ = 0;
};

}  // namespace engine::ui
