// Rich text with layout: the first four bytes choose the box and its alignment, the rest is the
// text. Parsed, stripped, laid out, laid out again in place and best-fitted.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/ui/text/MonoMetrics.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextLayout.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using namespace engine::ui;
using tolvarin::fuzz::Require;

// Follows the end of the previous line's glyphs in next. After a line with First 0 and Count 5,
// the next may start at 5 or 6 but not at 4, so gaps pass and overlaps fail.
void CheckLayout(const TextLayout& layout) {
  std::size_t next = 0;
  for (const LineBox& line : layout.Lines) {
    Require(line.First >= next && line.First + line.Count <= layout.Glyphs.size(),
            "lines hold their own glyphs, in order");
    next = line.First + line.Count;
    Require(std::isfinite(line.X) && std::isfinite(line.Y) && line.Width >= 0,
            "line boxes are finite");
  }
  for (const GlyphPlacement& g : layout.Glyphs) {
    Require(std::isfinite(g.X) && std::isfinite(g.Y) && g.Advance >= 0, "glyphs are finite");
  }
  Require(std::isfinite(layout.Width) && std::isfinite(layout.Height), "the extent is finite");
}

// Floats are compared exactly, because the same runs and options must give the same numbers. A NaN
// position would never equal itself, but CheckLayout has already refused those in the fresh
// layout.
bool SameLayout(const TextLayout& a, const TextLayout& b) {
  if (a.Glyphs.size() != b.Glyphs.size() || a.Lines.size() != b.Lines.size()) return false;
  for (std::size_t i = 0; i < a.Glyphs.size(); ++i) {
    const GlyphPlacement& x = a.Glyphs[i];
    const GlyphPlacement& y = b.Glyphs[i];
    if (x.Codepoint != y.Codepoint || x.X != y.X || x.Y != y.Y || x.Size != y.Size) return false;
  }
  return a.Width == b.Width && a.Height == b.Height && a.Fits == b.Fits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  TextLayoutOptions options;
  // Widths run from 0 to 1260 in steps of 20; a byte of 40 gives 800.
  options.Width = float(data[0] % 64) * 20.0f;  // 0: unbounded
  options.Height = float(data[1] % 32) * 20.0f;
  options.Size = 8.0f + float(data[2] % 64);
  // The fourth byte carries three choices as digits of a mixed-base number. For 14, the horizontal
  // value is 14 % 3 = 2, the vertical is 4 % 3 = 1, and 14 / 9 = 1 selects NoWrap.
  options.Horizontal = static_cast<HAlign>(data[3] % 3);
  options.Vertical = static_cast<VAlign>(data[3] / 3 % 3);
  options.Overflow = data[3] / 9 % 2 ? TextOverflow::NoWrap : TextOverflow::Wrap;
  const std::string_view text(reinterpret_cast<const char*>(data) + 4, size - 4);

  const RichText rich = RichText::Parse(text);
  for (std::size_t i = 0; i < rich.Runs.size(); ++i) {
    Require(!rich.Runs[i].Text.empty(), "no run is empty");
    // The test for i == 0 must come first, since the first run has no neighbour to index.
    Require(i == 0 || !rich.Runs[i].SameStyle(rich.Runs[i - 1]), "neighbouring runs differ");
  }
  (void)rich.PlainText();
  (void)StripTags(text);

  const MonoMetrics metrics;
  const TextLayout layout = TextLayout::Build(rich.Runs, metrics, options);
  CheckLayout(layout);
  // Laid out again over a layout of other text, the buffers reused give the same result.
  TextLayout reused = TextLayout::Build("<b>先前的</b>文字\n两行", metrics, options);
  reused.Rebuild(rich.Runs, metrics, options);
  Require(SameLayout(layout, reused), "a rebuilt layout equals a fresh one");

  const int minSize = 8;
  // The third byte also sets the upper limit, from 8 to 47, so the range is never reversed. When
  // the remainder is 0, 8 is the one size allowed.
  const int maxSize = minSize + data[2] % 40;
  const TextLayout fitted = TextLayout::BestFit(rich.Runs, metrics, options, minSize, maxSize);
  CheckLayout(fitted);
  Require(fitted.Size >= float(minSize) && fitted.Size <= float(maxSize),
          "the best fit is within its sizes");
  return 0;
}
