#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/ui/text/CharClass.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Utf8.h"

namespace engine::ui {
namespace {

// Slack for float sums that should land exactly on the box edge.
constexpr float kEpsilon = 1e-3f;
constexpr size_t kNone = std::numeric_limits<size_t>::max();

void AppendGlyphs(std::span<const TextRun> runs, const FontMetrics& metrics,
                  const TextLayoutOptions& options, std::vector<GlyphPlacement>& glyphs) {
  size_t bytes = 0;
  for (const TextRun& run : runs)
    bytes += run.Text.size();
  glyphs.reserve(bytes);
  for (const TextRun& run : runs) {
    const float size = run.Size.value_or(options.Size);
    const Color color = run.Color.value_or(options.Color);
    size_t pos = 0;
    while (pos < run.Text.size()) {
      const char32_t cp = DecodeUtf8(run.Text, pos);
      if (cp == U'\r') continue;
      const float advance = cp == U'\n' ? 0.0f : metrics.Advance(cp, size, run.Bold);
      glyphs.push_back(GlyphPlacement{cp, 0.0f, 0.0f, advance, size, color, run.Bold, run.Italic});
    }
  }
}

// Vertical extent of a line from the sizes on it.
class LineMetrics {
 public:
  explicit LineMetrics(const FontMetrics& metrics) : metrics_(metrics) {}

  void Add(float size) {
    if (size != lastSize_) {
      lastSize_ = size;
      const float height = metrics_.LineHeight(size);
      lastAbove_ = (height - size) * 0.5f + metrics_.Ascent(size);
      lastBelow_ = height - lastAbove_;
    }
    above_ = std::max(above_, lastAbove_);
    below_ = std::max(below_, lastBelow_);
  }
  void Reset() { above_ = below_ = 0.0f; }
  float Above() const { return above_; }
  float Height() const { return above_ + below_; }

 private:
  const FontMetrics& metrics_;
  float lastSize_ = -1.0f;
  float lastAbove_ = 0.0f;
  float lastBelow_ = 0.0f;
  float above_ = 0.0f;
  float below_ = 0.0f;
};

struct LineSpan {
  size_t End = 0;   // one past the last glyph on the line
  size_t Next = 0;  // where the next line starts
};

// Where the line starting at `start` ends, breaking softly before `maxWidth` is exceeded.
LineSpan FindLineEnd(const std::vector<GlyphPlacement>& glyphs, size_t start, float maxWidth) {
  float pen = 0.0f;
  size_t contentEnd = start;  // one past the last glyph that is not a space
  size_t breakEnd = kNone;
  size_t breakNext = kNone;
  for (size_t i = start; i < glyphs.size(); ++i) {
    const GlyphPlacement& glyph = glyphs[i];
    if (glyph.Codepoint == U'\n') return {i, i + 1};
    const bool space = CharClass::IsSpace(glyph.Codepoint);
    if (i > start && !space) {
      const char32_t previous = glyphs[i - 1].Codepoint;
      if (CharClass::IsSpace(previous)) {
        if (contentEnd > start && !CharClass::IsLineStartForbidden(glyph.Codepoint, previous)) {
          breakEnd = contentEnd;
          breakNext = i;
        }
      } else if (CharClass::CanBreakBetween(previous, glyph.Codepoint)) {
        breakEnd = i;
        breakNext = i;
      }
    }
    if (!space && contentEnd > start && pen + glyph.Advance > maxWidth + kEpsilon) {
      if (breakEnd != kNone) return {breakEnd, breakNext};
      return {i, i};  // nowhere to break: split here, so every line holds at least one glyph
    }
    pen += glyph.Advance;
    if (!space) contentEnd = i + 1;
  }
  return {glyphs.size(), glyphs.size()};
}

float AlignOffset(float box, float content, int mode) {
  if (box <= 0.0f || mode == 0) return 0.0f;
  return mode == 1 ? (box - content) * 0.5f : box - content;
}

}  // namespace

TextLayout TextLayout::Build(std::span<const TextRun> runs, const FontMetrics& metrics,
                             const TextLayoutOptions& options) {
  TextLayout layout;
  layout.Rebuild(runs, metrics, options);
  return layout;
}

TextLayout TextLayout::Build(std::string_view richText, const FontMetrics& metrics,
                             const TextLayoutOptions& options) {
  return Build(RichText::Parse(richText).Runs, metrics, options);
}

TextLayout TextLayout::BestFit(std::span<const TextRun> runs, const FontMetrics& metrics,
                               const TextLayoutOptions& options, int minSize, int maxSize) {
  int low = std::max(1, std::min(minSize, maxSize));
  int high = std::max(low, std::max(minSize, maxSize));
  TextLayoutOptions trialOptions = options;
  trialOptions.Size = static_cast<float>(low);
  TextLayout best = Build(runs, metrics, trialOptions);
  if (!best.Fits) return best;
  // Larger text never takes less room, so the sizes that fit form a prefix of the range.
  TextLayout trial;
  while (low < high) {
    const int middle = low + (high - low + 1) / 2;
    trialOptions.Size = static_cast<float>(middle);
    trial.Rebuild(runs, metrics, trialOptions);
    if (trial.Fits) {
      low = middle;
      std::swap(best, trial);
    } else {
      high = middle - 1;
    }
  }
  return best;
}

void TextLayout::Rebuild(std::span<const TextRun> runs, const FontMetrics& metrics,
                         const TextLayoutOptions& options) {
  Glyphs.clear();
  Lines.clear();
  Size = options.Size;
  AppendGlyphs(runs, metrics, options, Glyphs);

  const bool wrap = options.Overflow == TextOverflow::Wrap && options.Width > 0.0f;
  const float maxWidth = wrap ? options.Width : std::numeric_limits<float>::infinity();

  // Break into lines over the glyphs as read; positions are relative to each line for now.
  LineMetrics lineMetrics(metrics);
  float lineTop = 0.0f;
  size_t start = 0;
  while (start < Glyphs.size()) {
    const LineSpan span = FindLineEnd(Glyphs, start, maxWidth);
    lineMetrics.Reset();
    float pen = 0.0f;
    float width = 0.0f;  // to the end of the last glyph that is not a space
    for (size_t i = start; i < span.End; ++i) {
      Glyphs[i].X = pen;
      pen += Glyphs[i].Advance;
      if (!CharClass::IsSpace(Glyphs[i].Codepoint)) width = pen;
      lineMetrics.Add(Glyphs[i].Size);
    }
    if (span.End == start) {
      // An empty line is as tall as the break that ends it.
      lineMetrics.Add(span.End < Glyphs.size() ? Glyphs[span.End].Size : options.Size);
    }
    Lines.push_back(LineBox{start, span.End - start, 0.0f, lineTop, width, lineMetrics.Height(),
                            lineMetrics.Above()});
    lineTop += lineMetrics.Height();
    // Text that ends in a line break has an empty last line.
    if (span.Next == Glyphs.size() && span.Next > span.End &&
        Glyphs[span.Next - 1].Codepoint == U'\n') {
      lineMetrics.Reset();
      lineMetrics.Add(Glyphs[span.Next - 1].Size);
      Lines.push_back(
          LineBox{span.Next, 0, 0.0f, lineTop, 0.0f, lineMetrics.Height(), lineMetrics.Above()});
      lineTop += lineMetrics.Height();
    }
    start = span.Next;
  }

  Width = 0.0f;
  for (const LineBox& line : Lines)
    Width = std::max(Width, line.Width);
  Height = lineTop;
  Fits = (options.Width <= 0.0f || Width <= options.Width + kEpsilon) &&
         (options.Height <= 0.0f || Height <= options.Height + kEpsilon);

  // Align, place, and drop what is not drawn (line breaks, spaces at soft breaks).
  const float top = AlignOffset(options.Height, Height, static_cast<int>(options.Vertical));
  size_t write = 0;
  for (LineBox& line : Lines) {
    line.X = AlignOffset(options.Width, line.Width, static_cast<int>(options.Horizontal));
    line.Y += top;
    line.Baseline += line.Y;
    for (size_t i = line.First; i < line.First + line.Count; ++i) {
      GlyphPlacement& glyph = Glyphs[i];
      glyph.X += line.X;
      glyph.Y = line.Baseline;
      Glyphs[write + (i - line.First)] = glyph;
    }
    line.First = write;
    write += line.Count;
  }
  Glyphs.resize(write);
}

}  // namespace engine::ui
