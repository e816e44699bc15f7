/*
 * Finds font files, opens them on demand and measures glyph advances for layout. Discovery fills
 * four file slots from fontconfig, then known paths, then the environment override; the
 * constructor keeps the result and holds SDL_ttf started until destruction. Measuring picks a face
 * by size and weight, gets its font at the reference size and stores the advance per em, while
 * drawing asks for fonts at real pixel sizes. Both go through const methods that fill shared
 * caches, and a missing file leads to another face or to estimated widths.
 */
#include "engine/sdl/TtfMetrics.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/ui/Theme.h"

#ifdef TOLVARIN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace engine::sdl {

namespace {

bool IsFile(const std::string& path) {
  // With the error code overload a path that cannot be examined reads as false instead of
  // throwing.
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// In a collection, the face whose family name ends in " SC" (simplified Chinese shapes).
long SimplifiedChineseIndex(const std::string& path) {
  // Opening an index past the last face fails and ends the loop. Only the family name is read, so
  // the size of 12 does not matter. Without a match face 0 is used, which also suits a file with a
  // single face.
  for (long i = 0; i < 16; ++i) {
    FontPtr font(TTF_OpenFontIndex(path.c_str(), 12, i));
    if (!font) break;
    const char* family = TTF_FontFaceFamilyName(font.get());
    std::string_view name = family ? family : "";
    if (name.size() >= 3 && name.substr(name.size() - 3) == " SC") return i;
  }
  return 0;
}

// The first path that exists wins, so the order of the list is the order of preference.
FontFile Known(std::initializer_list<const char*> paths) {
  for (const char* p : paths) {
    if (IsFile(p)) return FontFile{p, SimplifiedChineseIndex(p)};
  }
  return {};
}

#ifdef TOLVARIN_HAVE_FONTCONFIG
// The file of a family and style exactly as configured; nothing when the match is another family.
FontFile Configured(const char* family, const char* style) {
  FontFile out;
  if (!FcInit()) return out;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (match) {
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    int index = 0;
    // Fontconfig answers with the nearest font it has, even of another family. Comparing the
    // family name rejects such a substitute and leaves the result empty, so the caller can try its
    // fixed paths.
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(matchedFamily)) == family) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      // The string belongs to the match pattern, so it is copied before the pattern is destroyed.
      out.Path = reinterpret_cast<const char*>(file);
      out.Index = index;
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return out;
}
#endif

}  // namespace

FontFiles FontFiles::Discover() {
  const bool started = TTF_Init() == 0;  // counted: pairs with the TTF_Quit below
  FontFiles f;
#ifdef TOLVARIN_HAVE_FONTCONFIG
  f.Sans = Configured("Noto Sans CJK SC", "Regular");
  f.SansBold = Configured("Noto Sans CJK SC", "Bold");
  f.Serif = Configured("Noto Serif CJK SC", "Regular");
  f.SerifBold = Configured("Noto Serif CJK SC", "Bold");
  FcFini();  // the configuration is needed only here; nothing else in the process uses it
#endif
  // Each face falls back by itself: a system with only the regular sans configured still gets its
  // other faces from the paths below.
  if (f.Sans.Empty()) {
    f.Sans = Known({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc"});
  }
  if (f.SansBold.Empty()) {
    f.SansBold = Known({"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                        "/usr/share/fonts/noto-cjk/NotoSansCJK-Bold.ttc"});
  }
  if (f.Serif.Empty()) {
    f.Serif = Known({"/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
                     "/usr/share/fonts/noto-cjk/NotoSerifCJK-Regular.ttc"});
  }
  if (f.SerifBold.Empty()) {
    f.SerifBold = Known({"/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc",
                         "/usr/share/fonts/noto-cjk/NotoSerifCJK-Bold.ttc"});
  }
  // A chosen font replaces the sans and the titles, so one setting changes the whole look.
  if (const char* custom = std::getenv("TOLVARIN_FONT"); custom && IsFile(custom)) {
    f.Sans = FontFile{custom, 0};
    // With these slots empty, Font() draws bold text and titles from the chosen file and
    // synthesises the bold.
    f.SansBold = {};
    f.Serif = {};
    f.SerifBold = {};
  }
  if (f.Sans.Empty()) engine::Log::Debug("no CJK font found; set TOLVARIN_FONT to a font file");
  if (started) TTF_Quit();
  return f;
}

TtfMetrics::TtfMetrics(FontFiles files) : files_(std::move(files)) {
  // SDL_ttf counts its starts, so this one is independent of the pair inside Discover() and lasts
  // as long as the object.
  ttfStarted_ = TTF_Init() == 0;
}

TtfMetrics::~TtfMetrics() {
  // Fonts must be closed while SDL_ttf still runs. Left to the member destructors, they would be
  // closed after TTF_Quit.
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

bool TtfMetrics::HasFont() const {
  // Only the sans is tried, as it is the last fallback of every other face.
  return Font(Face::Sans, ReferenceSize, false) != nullptr;
}

Face TtfMetrics::FaceFor(float size, bool bold) {
  if (size >= engine::ui::Theme::TitleSize) return bold ? Face::SerifBold : Face::Serif;
  return bold ? Face::SansBold : Face::Sans;
}

// Looks in the cache, then settles on a file and style for the face, opens it and caches the
// result. The cache owns the font: callers must not close it, and the pointer is good until this
// object is destroyed.
TTF_Font* TtfMetrics::Font(Face face, int pixelSize, bool italic) const {
  if (!ttfStarted_ || pixelSize < 1) return nullptr;
  const auto key = std::make_tuple(face, pixelSize, italic);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  const FontFile* file = &files_.Sans;
  int style = italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
  if (face == Face::SansBold) {
    if (!files_.SansBold.Empty()) {
      file = &files_.SansBold;
    } else {
      style |= TTF_STYLE_BOLD;  // synthesised when there is no bold file
    }
  } else if (face == Face::Serif || face == Face::SerifBold) {
    // A missing serif falls back to the sans of the same weight.
    const bool bold = face == Face::SerifBold;
    // A bold title tries the bold serif, then the regular serif with synthesised bold, then the
    // bold sans, then the regular sans with synthesised bold. A regular title tries the regular
    // serif, then the regular sans.
    const FontFile& own = bold ? files_.SerifBold : files_.Serif;
    const FontFile& sans = bold ? files_.SansBold : files_.Sans;
    if (!own.Empty()) {
      file = &own;
    } else if (!files_.Serif.Empty() && bold) {
      file = &files_.Serif;
      style |= TTF_STYLE_BOLD;
    } else if (!sans.Empty()) {
      file = &sans;
    } else if (bold) {
      style |= TTF_STYLE_BOLD;
    }
  }
  FontPtr font;
  if (!file->Empty()) font.reset(TTF_OpenFontIndex(file->Path.c_str(), pixelSize, file->Index));
  if (font) TTF_SetFontStyle(font.get(), style);
  // Taken before the move below, which leaves the local handle empty.
  TTF_Font* raw = font.get();
  fonts_.emplace(key, std::move(font));  // a failure is remembered too, and not retried
  return raw;
}

float TtfMetrics::Advance(char32_t cp, float size, bool bold) const {
  const Face face = FaceFor(size, bold);
  // The low 8 bits hold the face and the rest the character, so the two never collide: 'A' (0x41)
  // in SansBold (1) gives 0x4101.
  const std::uint64_t key = (std::uint64_t(cp) << 8) | std::uint64_t(face);
  float perEm = 0.0f;
  if (auto it = advances_.find(key); it != advances_.end()) {
    perEm = it->second;
  } else {
    int advance = 0;
    TTF_Font* font = Font(face, ReferenceSize, false);
    if (font && TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), nullptr, nullptr, nullptr,
                                   nullptr, &advance) == 0) {
      // An advance of 55 at the reference size of 100 is stored as 0.55 em; text of size 20 then
      // gets 11.
      perEm = float(advance) / float(ReferenceSize);
    } else {
      // No font: the layout still needs widths, so wide characters get a full em.
      perEm = cp >= 0x2E80 ? 1.0f : 0.5f;
    }
    // Estimates are stored like measured widths, so a character the font cannot measure is not
    // tried again. Without a font, 'A' at size 20 comes out 10 wide.
    advances_.emplace(key, perEm);
  }
  return perEm * size;
}

}  // namespace engine::sdl
