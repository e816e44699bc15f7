/*
 * Turns a string, tagged or plain, into laid-out text, draws it and measures it. Layout gathers
 * the current settings into options and compares them with the key of the last layout; it parses
 * and lays out again only when something differs, and Paint draws the result. PreferredSize
 * measures apart from that cache, and FitToText feeds its answer back into the widget's own size.
 * One metrics object, shared between labels, serves the calls that name none.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/Geometry.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/text/MonoMetrics.h"
#include "engine/ui/text/RichText.h"

namespace engine::ui {

namespace {
std::shared_ptr<const FontMetrics>& MetricsSlot() {
  static std::shared_ptr<const FontMetrics> slot = std::make_shared<MonoMetrics>();
  return slot;
}
}  // namespace

const FontMetrics& Label::DefaultMetrics() {
  return *MetricsSlot();
}

void Label::SetDefaultMetrics(std::shared_ptr<const FontMetrics> metrics) {
  // Null brings the monospaced metrics back, so DefaultMetrics has an object to dereference.
  MetricsSlot() = metrics ? std::move(metrics) : std::make_shared<MonoMetrics>();
}

Label::Label(std::string name, std::string text)
    : Widget(std::move(name)), text_(std::move(text)) {}

void Label::SetText(std::string text) {
  text_ = std::move(text);
}

std::string Label::PlainText() const {
  return Plain ? text_ : StripTags(text_);
}

RichText Label::Runs() const {
  if (!Plain) return RichText::Parse(text_);
  RichText rich;
  if (!text_.empty()) rich.Runs.push_back(TextRun{text_, std::nullopt, false, false, std::nullopt});
  return rich;
}

float Label::SelfScale() const {
  // At most one of SelfScale and FontScale departs from 1, so the reader's text size is not
  // applied twice.
  return FollowsTextSize && ScalesBox ? TextScale::For(FontSize) : 1.0f;
}

float Label::FontScale() const {
  return FollowsTextSize && !ScalesBox ? TextScale::For(FontSize) : 1.0f;
}

TextLayoutOptions Label::Options(float width, float height) const {
  TextLayoutOptions o;
  o.Width = width;
  o.Height = height;
  o.Size = FontSize * FontScale();
  o.Color = TextColor;
  o.Horizontal = Horizontal;
  o.Vertical = Vertical;
  o.Overflow = Wrap ? TextOverflow::Wrap : TextOverflow::NoWrap;
  return o;
}

float Label::LeftInset(const Rect& local) const {
  // Clamped to the box, so the width left for the text cannot go negative. A factor of 0.5 in a
  // box 40 high keeps 20 free.
  return std::clamp(LeftInsetOfHeight * local.Height(), 0.0f, local.Width());
}

const TextLayout& Label::Layout(const FontMetrics& metrics) const {
  const Rect local = FrameOf(*this).Local;
  const TextLayoutOptions o = Options(local.Width() - LeftInset(local), local.Height());
  const LayoutKey& k = layoutKey_;
  if (k.Metrics == metrics.Id() && k.BestFit == BestFit && k.MinFontSize == MinFontSize &&
      k.MaxFontSize == MaxFontSize && k.Options == o && k.Text == text_ && k.Plain == Plain) {
    return layout_;
  }
  const RichText rich = Runs();
  if (!BestFit) {
    layout_ = TextLayout::Build(rich.Runs, metrics, o);
  } else {
    const float k = FontScale();
    // The scaled limits are cut to whole sizes: 12 at a factor of 1.3 gives 15.
    layout_ = TextLayout::BestFit(rich.Runs, metrics, o, static_cast<int>(MinFontSize * k),
                                  static_cast<int>(MaxFontSize * k));
  }
  layoutKey_ = LayoutKey{metrics.Id(), text_, o, BestFit, MinFontSize, MaxFontSize, Plain};
  return layout_;
}

void Label::Paint(Painter& p) const {
  if (text_.empty()) return;
  const TextLayout& layout = Layout(p.Metrics());
  p.DrawText(layout, p.Frame().Local.XMin + LeftInset(p.Frame().Local), p.Frame().Local.YMax);
}

Label::Size Label::PreferredSize(const FontMetrics& metrics) const {
  const float width = Wrap ? LocalWidth(*this) : 0.0f;
  const TextLayout layout = TextLayout::Build(Runs().Runs, metrics, Options(width, 0.0f));
  return Size{layout.Width, layout.Height};
}

void Label::FitToText(bool width, bool height) {
  if (width) {
    // Measured on unbounded lines, so the width does not feed back into itself.
    const bool wrap = Wrap;
    Wrap = false;
    const Size s = PreferredSize();
    Wrap = wrap;
    // Shifted by the difference rather than set, because with stretched anchors Width is not the
    // actual width: 100 wide with 130 needed adds 30.
    Width += s.Width - LocalWidth(*this);
  }
  // Comes after the width, so wrapped text is measured at its new width.
  if (height) Height += PreferredSize().Height - LocalHeight(*this);
}

}  // namespace engine::ui
