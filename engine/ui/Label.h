#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/Color.h"
#include "engine/ui/Widget.h"
#include "engine/ui/text/FontMetrics.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

struct Rect;

// A text widget: rich text (see RichText.h) laid out in its rectangle. It takes no pointer
// hits by default, so the button or cell under it gets them.
class Label : public Widget {
 public:
  explicit Label(std::string name = {}, std::string text = {});

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // What the reader sees: the text without its style tags.
  std::string PlainText() const;

  float FontSize = 28.0f;
  HAlign Horizontal = HAlign::Left;
  VAlign Vertical = VAlign::Top;
  engine::Color TextColor{0.165f, 0.149f, 0.137f, 1.0f};
  bool Wrap = true;
  // The text is shown as it stands: anything that looks like a tag is text too.
  bool Plain = false;
  // Shrinks the font (whole sizes from MaxFontSize down to MinFontSize) until the text fits.
  bool BestFit = false;
  int MinFontSize = 12;
  int MaxFontSize = 40;
  // Follows the reader's text size (TextScale): true magnifies the whole box about its pivot;
  // false keeps the box and sets the font larger inside it (for long text in a fixed frame).
  bool ScalesBox = true;
  // False: the label keeps its size whatever the reader's text size (text painted as part of a
  // picture, such as the letters of a painted icon).
  bool FollowsTextSize = true;
  // Keeps this much of the box's height free at its left (a mark drawn there, such as a
  // toggle's dot); the text is laid out in the rest.
  float LeftInsetOfHeight = 0.0f;
  float SelfScale() const override;

  // The text laid out in the current rectangle (best fit applied). Kept until the text, a
  // setting, the rectangle or the metrics change, so drawing every frame lays out only once;
  // the reference is good until the next call.
  const TextLayout& Layout(const FontMetrics& metrics) const;
  const TextLayout& Layout() const { return Layout(DefaultMetrics()); }
  struct Size {
    float Width = 0.0f;
    float Height = 0.0f;
  };
  // The size the text needs: at the current width when wrapping with a width set, otherwise
  // on unbounded lines.
  Size PreferredSize(const FontMetrics& metrics) const;
  Size PreferredSize() const { return PreferredSize(DefaultMetrics()); }
  // Sets Width and/or Height to the preferred size (a label that sizes itself to its text).
  void FitToText(bool width, bool height);

  // The metrics used where none is given: a monospaced stand-in until a renderer installs the
  // metrics of its real font.
  static const FontMetrics& DefaultMetrics();
  static void SetDefaultMetrics(std::shared_ptr<const FontMetrics> metrics);

  // Laid out with the painter's metrics, glyph by glyph.
  void Paint(Painter& painter) const override;

 private:
  // The factor on the font inside a kept box (1 when the box itself is magnified).
  float FontScale() const;
  RichText Runs() const;
  TextLayoutOptions Options(float width, float height) const;
  float LeftInset(const Rect& local) const;

  std::string text_;
  struct LayoutKey {
    std::uint64_t Metrics = 0;  // FontMetrics::Id; 0: nothing laid out yet
    std::string Text;
    TextLayoutOptions Options;
    bool BestFit = false;
    int MinFontSize = 0;
    int MaxFontSize = 0;
    bool Plain = false;
  };
  mutable LayoutKey layoutKey_;
  mutable TextLayout layout_;
};

}  // namespace engine::ui
