#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/TtfMetrics.h"

namespace engine::sdl {

// Each glyph rendered once per (face, pixel size, italic) into a white texture of its own; the
// renderer colours it by colour and alpha modulation. Textures belong to one SDL renderer.
class GlyphCache {
 public:
  struct Glyph {
    TexturePtr Texture;  // null for glyphs with nothing to draw (spaces, missing fonts)
    int Width = 0;
    int Height = 0;
    int OffsetX = 0;  // from the pen position to the texture's left edge
    int Ascent = 0;   // from the texture's top to the baseline
  };

  GlyphCache(SDL_Renderer* renderer, const TtfMetrics& fonts)
      : renderer_(renderer), fonts_(fonts) {}

  const Glyph& Get(char32_t cp, Face face, int pixelSize, bool italic);
  std::size_t Size() const { return glyphs_.size(); }

 private:
  SDL_Renderer* renderer_;
  const TtfMetrics& fonts_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace engine::sdl
