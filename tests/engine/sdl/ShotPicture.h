/*
 * Helpers for tests that look at rendered pictures: Picture loads a written file and hands out its
 * pixels, and ExpectColour compares one of them with an engine colour.
 */
#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/app/Color.h"
#include "engine/sdl/SdlHandles.h"

namespace engine::sdl::test {

// Channels from 0 to 255, without alpha.
struct Pixel {
  int R = 0;
  int G = 0;
  int B = 0;
};

// A written picture, read back for its size and pixels.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& path) {
    engine::sdl::SurfacePtr loaded(IMG_Load(path.string().c_str()));
    // RGBA32 puts the bytes in the order R, G, B, A on any machine, which At relies on. If loading
    // fails the surface stays null and Loaded reports it, so callers check that before asking for
    // size or pixels.
    if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  bool Loaded() const { return surface_ != nullptr; }
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  Pixel At(int x, int y) const {
    // Rows are stepped by the pitch, which may be larger than width * 4. The coordinates are not
    // checked against the size.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* p = row + x * 4;
    return Pixel{p[0], p[1], p[2]};
  }
  // The darkest pixel of a pixel rectangle, by the sum of its channels.
  int DarkestSum(int x0, int y0, int x1, int y1) const {
    // Starts at white, 765, which is also the answer for an empty rectangle; x1 and y1 are
    // exclusive.
    int best = 3 * 255;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Pixel p = At(x, y);
        best = std::min(best, p.R + p.G + p.B);
      }
    }
    return best;
  }

 private:
  engine::sdl::SurfacePtr surface_;
};

// Engine channels run from 0 to 1 and are rounded to bytes, so 0.5 becomes int(128.0) = 128. Each
// channel may differ by 3.
inline void ExpectColour(const Pixel& p, const engine::Color& c, const char* what) {
  EXPECT_NEAR(p.R, int(c.R * 255.0f + 0.5f), 3) << what;
  EXPECT_NEAR(p.G, int(c.G * 255.0f + 0.5f), 3) << what;
  EXPECT_NEAR(p.B, int(c.B * 255.0f + 0.5f), 3) << what;
}

}  // namespace engine::sdl::test
