#include "engine/ui/Button.h"

#include <utility>

#include "engine/app/Audio.h"
#include "engine/ui/text/RichText.h"

namespace engine::ui {

Button::Button(std::string name, std::string text)
    : Widget(std::move(name)), text_(std::move(text)) {
  RaycastTarget = true;
  auto& label = Add<Label>("Label", text_);
  label.AnchorMinX = label.AnchorMinY = 0.0f;
  label.AnchorMaxX = label.AnchorMaxY = 1.0f;
  label.Horizontal = HAlign::Center;
  label.Vertical = VAlign::Middle;
  label.IgnoreLayout = true;
  label_ = label.Ref();
}

Label* Button::GetLabel() const {
  return dynamic_cast<Label*>(label_.Get());
}

void Button::SetText(std::string text) {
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
  const NodeRef self = Ref();
  if (PlaysClickClip && Interactable && !ClickClipPath().empty()) {
    Audio::PlayClip(ClickClipPath());
  }
  Widget::Click(e);
  if (self) Invoke();
}

Button::State Button::CurrentState() const {
  if (!Interactable) return State::Disabled;
  if (Pressed() && Hovered()) return State::Pressed;
  if (Hovered()) return State::Hovered;
  return State::Normal;
}

}  // namespace engine::ui
