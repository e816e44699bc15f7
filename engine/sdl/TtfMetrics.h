#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/sdl/SdlHandles.h"
#include "engine/ui/text/FontMetrics.h"

namespace engine::sdl {

// A font file and the face inside it (collections hold several).
struct FontFile {
  std::string Path;
  long Index = 0;
  bool Empty() const { return Path.empty(); }
};

// The faces the game draws with: the sans for everything, the serif for titles, and their bolds.
struct FontFiles {
  FontFile Sans;
  FontFile SansBold;
  FontFile Serif;
  FontFile SerifBold;

  // $TOLVARIN_FONT for the sans (and bold, unless a bold is found beside the defaults), else
  // the system's font configuration, else the known Debian paths of the Noto CJK fonts.
  static FontFiles Discover();
};

enum class Face { Sans, SansBold, Serif, SerifBold };

// Glyph widths from the real fonts through SDL_ttf (needs no display). Fonts are opened once per
// pixel size; advances are measured once at a reference size and scaled, so layout is the
// same at every output resolution. Text at the title size or above is set in the serif.
class TtfMetrics final : public engine::ui::FontMetrics {
 public:
  explicit TtfMetrics(FontFiles files = FontFiles::Discover());
  ~TtfMetrics() override;
  TtfMetrics(const TtfMetrics&) = delete;
  TtfMetrics& operator=(const TtfMetrics&) = delete;

  // False when no font could be opened (then advances fall back to a half/full em).
  bool HasFont() const;

  float Advance(char32_t cp, float size, bool bold) const override;
  float Ascent(float size) const override { return size * 0.88f; }

  // The face a run of this size and weight is set in.
  static Face FaceFor(float size, bool bold);
  // The font of a face at a pixel size (opened on first use); null when unavailable. Falls
  // back to the sans when the face itself has no file.
  TTF_Font* Font(Face face, int pixelSize, bool italic) const;

  const FontFiles& Files() const { return files_; }

 private:
  static constexpr int ReferenceSize = 100;

  mutable std::map<std::tuple<Face, int, bool>, FontPtr> fonts_;
  mutable std::unordered_map<std::uint64_t, float> advances_;  // at ReferenceSize
  FontFiles files_;
  bool ttfStarted_ = false;
};

}  // namespace engine::sdl
