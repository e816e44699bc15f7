/*
 * Renders a glyph on its first request and answers later requests from the map. Blank or failed
 * glyphs are stored too, with a null texture, so they are not tried again.
 */
#include "engine/sdl/GlyphCache.h"

#include <algorithm>

namespace engine::sdl {

const GlyphCache::Glyph& GlyphCache::Get(char32_t cp, Face face, int pixelSize, bool italic) {
  // 4095 is the largest size that fits the key's 12 bits between the face and the code point; a
  // larger one would run into neighbouring bits.
  pixelSize = std::clamp(pixelSize, 1, 4095);
  const std::uint64_t key = (std::uint64_t(cp) << 24) | (std::uint64_t(pixelSize) << 4) |
                            (std::uint64_t(face) << 1) | std::uint64_t(italic);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph g;
  TTF_Font* font = fonts_.Font(face, pixelSize, italic);
  const bool blank = cp == U' ' || cp == U'\t' || cp == 0x3000;
  if (font && !blank) {
    int minX = 0;
    TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minX, nullptr, nullptr, nullptr, nullptr);
    SurfacePtr surface(
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255}));
    if (surface) {
      g.Texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
      g.Width = surface->w;
      g.Height = surface->h;
      // A glyph reaching left of the pen, say minX -2, shifts its texture by -2; a positive minX
      // gives 0.
      g.OffsetX = std::min(minX, 0);
      g.Ascent = TTF_FontAscent(font);
      if (g.Texture) SDL_SetTextureBlendMode(g.Texture.get(), SDL_BLENDMODE_BLEND);
    }
  }
  return glyphs_.emplace(key, std::move(g)).first->second;
}

}  // namespace engine::sdl
