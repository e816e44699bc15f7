/*
 * A one-line text field that edits, selects and draws its own text. caret_ and anchor_ are
 * positions in the units of Text::Length, with the selection between them in either order. Typed
 * and assigned text passes through SingleLine, and edits go through Insert or Erase, which leave
 * the selection collapsed. An IME composition stays apart from text_ and is merged in for drawing
 * only, until TextInput replaces it with the committed text.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/Text.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Theme.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

namespace {

// One line: control characters (line breaks, tabs, ...) are dropped from typed text.
std::string SingleLine(std::string_view text) {
  std::string out;
  for (char32_t cp : engine::Text::CodePoints(text)) {
    // Nothing takes the place of a dropped character: "a", tab, "b" becomes "ab".
    if (cp < 0x20 || cp == 0x7F) continue;
    out += engine::Text::FromCodePoint(cp);
  }
  return out;
}

}  // namespace

InputField::InputField(std::string name) : Widget(std::move(name)) {
  RaycastTarget = true;
}

std::size_t InputField::Length() const {
  return engine::Text::Length(text_);
}

void InputField::Assign(std::string_view text, bool notify) {
  std::string line = SingleLine(text);
  // A limit of 0 means no limit.
  if (CharacterLimit > 0) line = engine::Text::Substring(line, 0, CharacterLimit);
  // Compared after cleaning and cutting, so assigning "ab" with a line break over "ab" is not a
  // change. The caret goes to the end either way.
  const bool changed = line != text_;
  text_ = std::move(line);
  caret_ = anchor_ = Length();
  if (changed && notify) Changed();
}

void InputField::SetText(std::string_view text) {
  Assign(text, true);
}
void InputField::SetTextWithoutNotify(std::string_view text) {
  Assign(text, false);
}

std::string InputField::SelectedText() const {
  // The anchor lies after the caret when the selection was extended to the left.
  const std::size_t from = std::min(anchor_, caret_);
  return engine::Text::Substring(text_, from, std::max(anchor_, caret_) - from);
}

void InputField::SetCaret(std::size_t position, bool extendSelection) {
  // Positions past the end are cut to it, which Key relies on when it moves right from the last
  // position.
  caret_ = std::min(position, Length());
  if (!extendSelection) anchor_ = caret_;
}

void InputField::SelectAll() {
  anchor_ = 0;
  caret_ = Length();
}

std::string InputField::DisplayText() const {
  if (composition_.empty()) return text_;
  // The composition stands in for the selection: "hello" with 1..3 selected and "X" composing
  // shows "hXlo", while text_ keeps all five letters.
  const std::size_t from = std::min(anchor_, caret_);
  const std::size_t to = std::max(anchor_, caret_);
  return engine::Text::Substring(text_, 0, from) + composition_ +
         engine::Text::Substring(text_, to);
}

void InputField::Changed() {
  if (!OnValueChanged) return;
  auto callback = OnValueChanged;  // may replace itself
  callback(text_);
}

// Does not notify: callers call Changed themselves, so replacing a selection reports one change
// and not two. The range must lie inside the text.
void InputField::Erase(std::size_t from, std::size_t count) {
  text_ = engine::Text::Substring(text_, 0, from) + engine::Text::Substring(text_, from + count);
  caret_ = anchor_ = from;
}

void InputField::DeleteSelection() {
  const std::size_t from = std::min(anchor_, caret_);
  Erase(from, std::max(anchor_, caret_) - from);
}

void InputField::Insert(std::string_view typed) {
  std::string piece = SingleLine(typed);
  const bool hadSelection = HasSelection();
  // Text made only of control characters does nothing, unless a selection is there to be removed.
  if (piece.empty() && !hadSelection) return;
  if (hadSelection) DeleteSelection();
  if (CharacterLimit > 0) {
    // Measured after the selection is gone: with limit 5, "hello" and two letters selected, typing
    // "abc" inserts "ab". The comparison keeps the unsigned subtraction from wrapping when the
    // text is already longer than the limit.
    const std::size_t room = CharacterLimit > Length() ? CharacterLimit - Length() : 0;
    piece = engine::Text::Substring(piece, 0, room);
  }
  const std::size_t added = engine::Text::Length(piece);
  text_ =
      engine::Text::Substring(text_, 0, caret_) + piece + engine::Text::Substring(text_, caret_);
  caret_ = anchor_ = caret_ + added;
  // Typing into a full field with nothing selected changes nothing and reports nothing.
  if (added > 0 || hadSelection) Changed();
}

void InputField::TextInput(std::string_view text) {
  composition_.clear();  // the IME commits through text input
  Insert(text);
}

void InputField::Composition(std::string_view text) {
  // Not an edit yet, so there is no Changed call and the limit is not applied.
  composition_ = SingleLine(text);
}

void InputField::FocusGained() {
  caret_ = anchor_ = Length();
  composition_.clear();
}

void InputField::FocusLost() {
  composition_.clear();
  // Drops the selection but keeps the caret where it was.
  anchor_ = caret_;
  if (OnEndEdit) {
    // Copied for the same reason as in Changed.
    auto callback = OnEndEdit;
    callback(text_);
  }
}

bool InputField::Key(const KeyEvent& e) {
  // While the IME composes, editing keys belong to it.
  if (!composition_.empty()) return e.Name != "Escape";
  const std::size_t length = Length();
  if (e.Name == "Backspace") {
    if (HasSelection()) {
      DeleteSelection();
      Changed();
    } else if (caret_ > 0) {
      Erase(caret_ - 1, 1);
      Changed();
    }
    // Used even when there was nothing to erase, so a Backspace at the start does not reach the
    // key hook.
    return true;
  }
  if (e.Name == "Delete") {
    if (HasSelection()) {
      DeleteSelection();
      Changed();
    } else if (caret_ < length) {
      Erase(caret_, 1);
      Changed();
    }
    return true;
  }
  if (e.Name == "Left") {
    // Without Shift a selection collapses to its left end and the caret takes no further step:
    // 2..5 gives 2, not 1.
    if (HasSelection() && !e.Shift) {
      SetCaret(std::min(anchor_, caret_));
    } else {
      SetCaret(caret_ > 0 ? caret_ - 1 : 0, e.Shift);
    }
    return true;
  }
  if (e.Name == "Right") {
    if (HasSelection() && !e.Shift) {
      SetCaret(std::max(anchor_, caret_));
    } else {
      SetCaret(caret_ + 1, e.Shift);
    }
    return true;
  }
  if (e.Name == "Home") {
    SetCaret(0, e.Shift);
    return true;
  }
  if (e.Name == "End") {
    SetCaret(length, e.Shift);
    return true;
  }
  if (e.Ctrl && (e.Name == "A" || e.Name == "a")) {
    SelectAll();
    return true;
  }
  if (e.Name == "Return" || e.Name == "Keypad Enter") {
    // Input::DoKey takes the focus away after this returns, and FocusLost then calls OnEndEdit.
    // Returning true keeps the key from the Enter hook.
    ReleaseFocus();  // ends the edit
    return true;
  }
  return false;
}

void InputField::Paint(Painter& p) const {
  const NodeFrame& frame = p.Frame();
  const Rect box = frame.CanvasRect();
  // Lengths need a positive scale even when the node is mirrored.
  const float scaleY = std::abs(frame.ScaleY);
  const float radius = Theme::PanelRadius * scaleY;
  const float border = p.AtLeastOnePixel(Theme::BorderWidth);
  p.FillRoundedRect(box, radius, Theme::FieldFill());
  if (Focused()) {
    p.StrokeRoundedRect(box, radius, border * 1.5f, Theme::FocusBorder());
  } else {
    p.StrokeRoundedRect(box, radius, border,
                        Theme::WithAlpha(Theme::Ink(), Theme::BorderOpacity * 2.0f));
  }

  const float localH = frame.Local.Height();
  const float padding = 16.0f;
  const float innerW = std::max(frame.Local.Width() - 2.0f * padding, 0.0f);
  const std::string display = DisplayText();
  // A focused empty field shows just the caret, without the placeholder.
  const bool placeholder = display.empty() && !Focused();
  TextRun run;
  run.Text = placeholder ? Placeholder : display;
  run.Color = placeholder ? Theme::PlaceholderText() : Theme::Ink();
  TextLayoutOptions o;
  // Low boxes shrink the text: a height of 40 allows at most 24.
  o.Size = std::min(Theme::BodySize, localH * 0.6f);
  o.Height = localH;
  o.Vertical = VAlign::Middle;
  o.Overflow = TextOverflow::NoWrap;
  const TextLayout layout = TextLayout::Build(std::span<const TextRun>(&run, 1), p.Metrics(), o);

  // Where the caret stands in the drawn text: after the composition when there is one.
  const std::size_t selStart = std::min(caret_, anchor_);
  const std::size_t compLen = engine::Text::Length(composition_);
  // With "abcd", 1..3 selected and "xy" composing, the drawn text is "axyd" and the caret index is
  // 1 + 2 = 3.
  const std::size_t caretIndex = compLen > 0 ? selStart + compLen : caret_;
  // Takes glyph i to be character i of the line. The position after the last character has no
  // glyph, so it is the last one's right edge.
  auto penAt = [&](std::size_t index) {
    if (layout.Glyphs.empty()) return layout.Lines.empty() ? 0.0f : layout.Lines[0].X;
    if (index < layout.Glyphs.size()) return layout.Glyphs[index].X;
    const auto& last = layout.Glyphs.back();
    return last.X + last.Advance;
  };
  const float caretX = placeholder ? 0.0f : penAt(caretIndex);
  // Long text scrolls so that the caret stays in the box.
  const float shift = std::max(caretX - innerW, 0.0f);
  const float originX = frame.Local.XMin + padding - shift;

  // Holds back text that is scrolled or too long; it must stay paired with the PopClip at the end,
  // so an early return in between would leave the clip set.
  p.PushClip(Rect{box.XMin + padding * frame.ScaleX, box.YMin, box.XMax - padding * frame.ScaleX,
                  box.YMax});
  p.DrawText(layout, originX, frame.Local.YMax);
  // Canvas positions of a point of the text, x along the line and y down from the box's top.
  auto canvasX = [&](float localX) { return frame.OriginX + frame.ScaleX * (originX + localX); };
  auto canvasY = [&](float fromTop) {
    return frame.OriginY + frame.ScaleY * (frame.Local.YMax - fromTop);
  };
  const float lineTop = layout.Lines.empty() ? (localH - o.Size * 1.4f) * 0.5f : layout.Lines[0].Y;
  const float lineH = layout.Lines.empty() ? o.Size * 1.4f : layout.Lines[0].Height;
  const float baseline = layout.Lines.empty() ? lineTop + o.Size : layout.Lines[0].Baseline;
  if (compLen > 0 && !placeholder) {
    // Underlines the composition. Canvas y points up, so subtracting puts the line below the
    // baseline.
    const float top = canvasY(baseline) - 2.0f * scaleY;
    const float height = p.AtLeastOnePixel(2.0f * scaleY);
    p.FillRect(
        Rect{canvasX(penAt(selStart)), top - height, canvasX(penAt(selStart + compLen)), top},
        Theme::Ink());
  }
  if (Focused()) {
    const float x = canvasX(caretX);
    // The caret covers the middle 80% of the line, leaving a tenth free above and below.
    const float top = canvasY(lineTop + lineH * 0.1f);
    const Rect caret{x, top - lineH * 0.8f * scaleY,
                     x + p.AtLeastOnePixel(Theme::CaretWidth * scaleY), top};
    p.FillRect(caret, Theme::Vermilion());
    p.SetTextCursor(caret);
  }
  p.PopClip();
}

}  // namespace engine::ui
