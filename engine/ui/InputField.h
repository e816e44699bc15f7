#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A single-line text field. A press focuses it (caret at the end); typing inserts at the caret,
// replacing the selection. Positions and the character limit count code points, so a Chinese
// character is one. The IME's composition text is shown at the caret but is not part of the
// text until committed. Keys: Backspace, Delete, Left, Right, Home, End (with Shift they
// extend the selection), Ctrl+A, Return (ends the edit). Losing the focus ends the edit too.
class InputField : public Widget {
 public:
  explicit InputField(std::string name = {});

  const std::string& Text() const { return text_; }
  // Replaces the text (cut to the limit), caret at the end; notifies a change.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  std::string Placeholder;
  // Code points at most; 0 for no limit.
  std::size_t CharacterLimit = 0;

  std::size_t Caret() const { return caret_; }
  // The selection runs between the anchor and the caret; empty when they meet.
  std::size_t SelectionAnchor() const { return anchor_; }
  bool HasSelection() const { return anchor_ != caret_; }
  std::string SelectedText() const;
  void SetCaret(std::size_t position, bool extendSelection = false);
  void SelectAll();

  const std::string& CompositionText() const { return composition_; }
  // The text as drawn: the composition sits at the caret (replacing the selection).
  std::string DisplayText() const;

  std::function<void(const std::string&)> OnValueChanged;
  std::function<void(const std::string&)> OnEndEdit;

  bool TakesPointer() const override { return true; }
  bool Focusable() const override { return true; }
  // A rounded field (a coloured border while focused) with the text, or the placeholder, on
  // one line; long text scrolls so the caret stays in the box. While focused, the caret, and
  // an underline under the composition, are painted and the caret is told to the painter.
  void Paint(Painter& painter) const override;

 protected:
  void FocusGained() override;
  void FocusLost() override;
  bool Key(const KeyEvent& e) override;
  void TextInput(std::string_view text) override;
  void Composition(std::string_view text) override;

 private:
  void Assign(std::string_view text, bool notify);
  void Insert(std::string_view text);
  void DeleteSelection();
  void Erase(std::size_t from, std::size_t count);
  void Changed();
  std::size_t Length() const;

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  std::string composition_;
};

}  // namespace engine::ui
