/*
 * Implements a clickable pill with a child label, a list of listeners and a look that follows the
 * pointer. A click plays the shared sound, runs the base widget's handling and then the listeners,
 * any of which may destroy the button, so a reference to itself is checked before it is used
 * again. For painting, the current state is worked out afresh from the flags: it sets the opacity
 * or frame first and the fill colour in Paint().
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <utility>

#include "engine/app/Audio.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Theme.h"
#include "engine/ui/text/RichText.h"

namespace engine::ui {

namespace {

// The frame scaled about its rectangle's centre by k and moved up by `lift` canvas units: the
// hover lift and press of buttons, applied to the whole button with its label.
NodeFrame Lifted(NodeFrame f, float k, float lift) {
  // Scaling the origin's distance from the centre along with the scale keeps the centre still.
  // With the centre at 100, the origin at 80 and k = 1.05, the origin moves to 79.
  const Rect r = f.CanvasRect();
  const float cx = r.CentreX();
  const float cy = r.CentreY();
  f.OriginX = cx + k * (f.OriginX - cx);
  f.OriginY = cy + k * (f.OriginY - cy) + lift;
  f.ScaleX *= k;
  f.ScaleY *= k;
  return f;
}

}  // namespace

Button::Button(std::string name, std::string text)
    : Widget(std::move(name)), text_(std::move(text)) {
  RaycastTarget = true;
  auto& label = Add<Label>("Label", text_);
  label.AnchorMinX = label.AnchorMinY = 0.0f;
  label.AnchorMaxX = label.AnchorMaxY = 1.0f;
  label.Horizontal = HAlign::Center;
  label.Vertical = VAlign::Middle;
  // The label fills the button through its anchors, so a layout must not place it.
  label.IgnoreLayout = true;
  label_ = label.Ref();
}

Label* Button::GetLabel() const {
  return dynamic_cast<Label*>(label_.Get());
}

void Button::SetText(std::string text) {
  // The text is kept here as well, so Text() and PlainText() still work when the label is gone.
  text_ = std::move(text);
  if (Label* l = GetLabel()) l->SetText(text_);
}

std::string Button::PlainText() const {
  return StripTags(text_);
}

void Button::SetLabelShown(bool shown) {
  if (Label* l = GetLabel()) l->SetActive(shown);
}

bool Button::LabelShown() const {
  const Label* l = GetLabel();
  return l && l->ActiveSelf();
}

void Button::AddListener(std::function<void()> listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

void Button::RemoveAllListeners() {
  listeners_.clear();
}

void Button::Invoke() {
  // Checked once, before the first listener: one that disables the button does not stop the rest
  // of this round.
  if (!Interactable || !ActiveInHierarchy()) return;
  // A copy, and a liveness check between listeners: one may destroy the button's window.
  const std::vector<std::function<void()>> listeners = listeners_;
  const NodeRef self = Ref();
  for (const auto& listener : listeners) {
    listener();
    if (!self) return;
  }
}

namespace {

std::string& ClickClipPath() {
  // One path shared by all buttons, created on first use.
  static std::string path;
  return path;
}

}  // namespace

void Button::SetClickClip(std::string path) {
  ClickClipPath() = std::move(path);
}

const std::string& Button::ClickClip() {
  return ClickClipPath();
}

void Button::Click(const PointerEvent& e) {
  // Taken before the base handling, which may destroy the button; Invoke() must then not run on
  // it.
  const NodeRef self = Ref();
  if (PlaysClickClip && Interactable && !ClickClipPath().empty()) {
    Audio::PlayClip(ClickClipPath());
  }
  Widget::Click(e);
  if (self) Invoke();
}

Button::State Button::CurrentState() const {
  if (!Interactable) return State::Disabled;
  // A press dragged off the button is neither pressed nor hovered, so it shows as normal until the
  // pointer returns.
  if (Pressed() && Hovered()) return State::Pressed;
  if (Hovered()) return State::Hovered;
  return State::Normal;
}

void Button::AdjustPaint(PaintState& state) const {
  switch (CurrentState()) {
    case State::Disabled:
      // Multiplied, not set, so it combines with the opacity already there.
      state.Opacity *= Theme::DisabledOpacity;
      break;
    case State::Hovered:
      state.Frame = Lifted(state.Frame, Theme::HoverScale, Theme::HoverLift);
      break;
    case State::Pressed:
      state.Frame = Lifted(state.Frame, Theme::PressedScale, 0.0f);
      break;
    case State::Normal:
      break;
  }
}

void Button::Paint(Painter& p) const {
  const Rect r = p.Frame().CanvasRect();
  const float pill = std::min(r.Width(), r.Height()) * 0.5f;
  engine::Color fill = Theme::ButtonFill();
  switch (CurrentState()) {
    case State::Hovered:
      fill = Theme::ButtonHoverFill();
      break;
    case State::Pressed:
      fill = Theme::ButtonPressedFill();
      break;
    // Disabled buttons keep the normal fill, as AdjustPaint() already dims them.
    default:
      break;
  }
  p.FillRoundedRect(r, pill, fill);
  p.StrokeRoundedRect(r, pill, p.AtLeastOnePixel(Theme::BorderWidth),
                      Theme::WithAlpha(Theme::Ink(), Theme::BorderOpacity));
}

}  // namespace engine::ui
