// tolvarin-make-icon OUT.png SIZE: paints the desktop icon, a seal on a paper tile, at build
// time. Needs no display; without a CJK font the seal is drawn without its character.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/app/Color.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/TtfMetrics.h"
#include "engine/ui/Theme.h"

namespace {

using engine::Color;
using engine::ui::Theme;

// Coverage of a rounded square of side 1 (corner radius r) at the point (x, y) in [0, 1]².
bool InRoundedSquare(float x, float y, float r) {
  const float cx = std::clamp(x, r, 1.0f - r);
  const float cy = std::clamp(y, r, 1.0f - r);
  const float dx = x - cx;
  const float dy = y - cy;
  return dx * dx + dy * dy <= r * r;
}

float Distance(float x, float y, float cx, float cy) {
  return std::hypot(x - cx, y - cy);
}

// The colour of the icon at a point, with the alpha of what covers it.
Color Paint(float x, float y) {
  Color out{0, 0, 0, 0};
  if (!InRoundedSquare(x, y, 0.2f)) return out;
  out = Theme::Mix(Theme::Paper(), Theme::PaperDeep(), y);
  const float d = Distance(x, y, 0.5f, 0.5f);
  // A gold ring round a vermilion seal.
  if (d <= 0.40f) out = Theme::Gold();
  if (d <= 0.37f) out = Theme::Mix(Theme::Vermilion(), Theme::Ink(), 0.15f * (y - 0.13f) / 0.74f);
  // A hairline of paper inside the seal's edge, as a stamp leaves.
  if (d <= 0.335f && d >= 0.32f) out = Theme::Mix(Theme::Vermilion(), Theme::Paper(), 0.55f);
  return out;
}

Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Four by four samples per pixel for smooth edges; colours are averaged by their coverage.
void PaintTile(SDL_Surface* surface) {
  const int size = surface->w;
  constexpr int kSamples = 4;
  for (int py = 0; py < size; ++py) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                          static_cast<ptrdiff_t>(py) * surface->pitch);
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Color c =
              Paint((px + (sx + 0.5f) / kSamples) / size, (py + (sy + 0.5f) / kSamples) / size);
          r += c.R * c.A;
          g += c.G * c.A;
          b += c.B * c.A;
          a += c.A;
        }
      }
      const float n = kSamples * kSamples;
      const Color c = a > 0 ? Color{r / a, g / a, b / a, a / n} : Color{0, 0, 0, 0};
      row[px] = SDL_MapRGBA(surface->format, Byte(c.R), Byte(c.G), Byte(c.B), Byte(c.A));
    }
  }
}

// The character of the seal, in the serif bold, centred on the seal.
void PaintCharacter(SDL_Surface* surface) {
  const engine::sdl::TtfMetrics fonts;
  const int size = surface->w;
  TTF_Font* font = fonts.Font(engine::sdl::Face::SerifBold, std::max(8, size * 46 / 100), false);
  if (font == nullptr) {
    std::fprintf(stderr, "tolvarin-make-icon: no CJK font; the seal stays without its character\n");
    return;
  }
  const Color paper = Theme::Paper();
  const SDL_Color ink{Byte(paper.R), Byte(paper.G), Byte(paper.B), 255};
  engine::sdl::SurfacePtr glyph(TTF_RenderUTF8_Blended(font, "武", ink));
  if (!glyph) return;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  SDL_Rect at{(size - glyph->w) / 2, (size - glyph->h) / 2, glyph->w, glyph->h};
  // Centre the ink of the glyph, not its line box.
  if (TTF_GlyphMetrics32(font, U'武', &minX, &maxX, &minY, &maxY, &advance) == 0) {
    const int inkMiddleX = (minX + maxX) / 2;
    const int inkMiddleY = TTF_FontAscent(font) - (minY + maxY) / 2;
    at.x = size / 2 - inkMiddleX;
    at.y = size / 2 - inkMiddleY;
  }
  SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(glyph.get(), nullptr, surface, &at);
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[2]) : 0;
  if (argc != 3 || size < 16 || size > 1024) {
    std::fprintf(stderr, "usage: tolvarin-make-icon OUT.png SIZE (16..1024)\n");
    return 2;
  }
  engine::sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    std::fprintf(stderr, "tolvarin-make-icon: %s\n", SDL_GetError());
    return 1;
  }
  PaintTile(surface.get());
  PaintCharacter(surface.get());
  if (IMG_SavePNG(surface.get(), argv[1]) != 0) {
    std::fprintf(stderr, "tolvarin-make-icon: cannot write %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  return 0;
}
