#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A pressable widget. Every button has a label text, shown or not: an icon button keeps it as
// its accessible label, which is what the test runner and the queries name it by. The text is
// drawn by a child Label named "Label" that fills the button.
class Button : public Widget {
 public:
  enum class State { Normal, Hovered, Pressed, Disabled };

  explicit Button(std::string name = {}, std::string text = {});

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // The label text without style tags.
  std::string PlainText() const;
  void SetLabelShown(bool shown);
  bool LabelShown() const;
  // The child that draws the text; null once the game removed it.
  Label* GetLabel() const;

  // Click listeners run in the order added; a listener may add or remove listeners, which
  // takes effect from the next click.
  void AddListener(std::function<void()> listener);
  void RemoveAllListeners();
  std::size_t ListenerCount() const { return listeners_.size(); }
  // Runs the listeners as a click would (if interactable and active).
  void Invoke();

  // Disabled controls are drawn at 40 % opacity with their subtree, hovered ones lifted and
  // pressed ones pushed in, each with its own fill.
  State CurrentState() const;

  bool TakesPointer() const override { return true; }
  void AdjustPaint(PaintState& state) const override;
  void Paint(Painter& painter) const override;

  // A click plays the clip set for every button (SetClickClip; empty is silent) unless this is
  // false: a button with a sound of its own turns it off.
  bool PlaysClickClip = true;
  static void SetClickClip(std::string path);
  static const std::string& ClickClip();

 protected:
  void Click(const PointerEvent& e) override;

 private:
  std::string text_;
  NodeRef label_;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine::ui
