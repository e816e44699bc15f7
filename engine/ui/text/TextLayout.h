#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/app/Color.h"
#include "engine/ui/text/FontMetrics.h"
#include "engine/ui/text/TextRun.h"

namespace engine::ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class TextOverflow {
  Wrap,    // soft line breaks keep lines within the box width
  NoWrap,  // only explicit line breaks; lines may run past the box
};

struct TextLayoutOptions {
  float Width = 0.0f;   // box width; 0 or less means unbounded (no soft breaks)
  float Height = 0.0f;  // box height; 0 or less means as tall as the text
  float Size = 28.0f;   // the size of runs that inherit it
  engine::Color Color;  // the colour of runs that inherit it
  HAlign Horizontal = HAlign::Left;
  VAlign Vertical = VAlign::Top;
  TextOverflow Overflow = TextOverflow::Wrap;

  friend bool operator==(const TextLayoutOptions&, const TextLayoutOptions&) = default;
};

// One drawn character. X is the pen position, Y the baseline, both from the box's top left.
struct GlyphPlacement {
  char32_t Codepoint = 0;
  float X = 0.0f;
  float Y = 0.0f;
  float Advance = 0.0f;
  float Size = 0.0f;
  engine::Color Color;
  bool Bold = false;
  bool Italic = false;
};

// One laid-out line: its glyphs are Glyphs[First, First + Count).
struct LineBox {
  size_t First = 0;
  size_t Count = 0;
  float X = 0.0f;  // left edge after alignment
  float Y = 0.0f;  // top edge after alignment
  // To the end of the last glyph that is not a space: spaces ending the line (at the end of
  // the text, before a line break, or kept by a forced split) hang past it, so they neither
  // shift aligned text nor count against the box.
  float Width = 0.0f;
  float Height = 0.0f;
  float Baseline = 0.0f;  // absolute, like GlyphPlacement::Y
};

// Runs laid out into lines within a box.
//
// Chinese and other CJK text may break before any character, Latin text at spaces (a word longer
// than a line breaks between characters), "\n" always breaks. Closing punctuation never starts a
// line and opening punctuation never ends one: the neighbouring character moves down with it,
// unless the line holds nothing else, in which case it breaks anyway. The spaces at a soft break
// are dropped; line breaks and carriage returns are not glyphs.
struct TextLayout {
  std::vector<GlyphPlacement> Glyphs;
  std::vector<LineBox> Lines;
  float Width = 0.0f;   // the widest line (see LineBox::Width)
  float Height = 0.0f;  // all lines together
  float Size = 0.0f;    // the inherited size it was laid out at
  bool Fits = true;     // Width and Height are within the box's bounded sides

  static TextLayout Build(std::span<const TextRun> runs, const FontMetrics& metrics,
                          const TextLayoutOptions& options);
  // Parses the rich text first.
  static TextLayout Build(std::string_view richText, const FontMetrics& metrics,
                          const TextLayoutOptions& options);
  // The layout at the largest whole inherited size in [minSize, maxSize] that fits the box, or
  // at the smallest one when none fits. Sizes set by tags stay as written.
  static TextLayout BestFit(std::span<const TextRun> runs, const FontMetrics& metrics,
                            const TextLayoutOptions& options, int minSize, int maxSize);

  // Lays out again in place, reusing this layout's buffers.
  void Rebuild(std::span<const TextRun> runs, const FontMetrics& metrics,
               const TextLayoutOptions& options);
};

}  // namespace engine::ui
