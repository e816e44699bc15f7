/*
 * Implements an on/off button and the group that keeps at most one of its toggles on. A toggle and
 * its group refer to each other through NodeRefs, set up by SetGroup and undone by Unregister.
 * Turning a toggle on makes the group switch the others off before the toggle's own listeners run.
 * Listeners are outside code that may destroy nodes, so references are checked again after calling
 * them.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Painter.h"
#include "engine/ui/Theme.h"

namespace engine::ui {

namespace {

// The dot's diameter and the right end of its place (a margin after it), in the toggle's height.
constexpr float kDotSize = 0.44f;
// Comes to 0.5 + 0.22 + 0.12 = 0.84, so in a toggle 50 high the text starts 42 from the left.
constexpr float kDotRight = 0.5f + kDotSize * 0.5f + 0.12f;

}  // namespace

Toggle::Toggle(std::string name, std::string text, bool isOn)
    : Button(std::move(name), std::move(text)), isOn_(isOn) {
  // The text stays clear of the dot at the left end and inside the frame at any text size.
  if (Label* label = GetLabel()) {
    label->LeftInsetOfHeight = kDotRight;
    label->ScalesBox = false;
  }
}

Toggle::~Toggle() {
  if (ToggleGroup* g = Group()) g->Unregister(*this);
}

void Toggle::Paint(Painter& p) const {
  Button::Paint(p);
  const Rect r = p.Frame().CanvasRect();
  const float d = r.Height() * kDotSize;
  Rect dot;
  // The dot's centre lies half a height in from the left edge, the same 0.5 that kDotRight starts
  // from.
  dot.XMin = r.XMin + r.Height() * 0.5f - d * 0.5f;
  dot.XMax = dot.XMin + d;
  dot.YMin = r.YMin + (r.Height() - d) * 0.5f;
  dot.YMax = dot.YMin + d;
  if (isOn_) {
    p.FillRoundedRect(dot, d * 0.5f, Theme::ToggleOnFill());
  } else {
    p.StrokeRoundedRect(dot, d * 0.5f, p.AtLeastOnePixel(Theme::BorderWidth) * 1.5f,
                        Theme::WithAlpha(Theme::Ink(), 0.5f));
  }
}

ToggleGroup* Toggle::Group() const {
  // The cast relies on SetGroup storing nothing but a ToggleGroup's reference.
  return static_cast<ToggleGroup*>(group_.Get());
}

void Toggle::AddChangeListener(std::function<void(bool)> listener) {
  if (listener) changeListeners_.push_back(std::move(listener));
}

void Toggle::SetGroup(ToggleGroup* group) {
  ToggleGroup* old = Group();
  if (old == group) return;
  if (old) old->Unregister(*this);
  // Stored before Register, which may switch toggles and so needs Group() to answer already.
  group_ = group ? group->Ref() : NodeRef();
  if (group) group->Register(*this);
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* group = Group();
  // Turning off is refused without notice unless the group allows it; the group itself goes round
  // this in TurnOthersOff.
  if (!on && isOn_ && group && !group->AllowSwitchOff) return;  // the last one on stays on
  if (isOn_ == on) return;
  // Set before the others are switched off, so their listeners already see this toggle on.
  isOn_ = on;
  const NodeRef self = Ref();
  if (on && group) group->TurnOthersOff(*this, notify);
  // A listener of another toggle may have destroyed this one in the call above.
  if (!notify || !self) return;
  // Iterates over a copy, so a listener may add further listeners; those first run at the next
  // change.
  const std::vector<std::function<void(bool)>> listeners = changeListeners_;
  for (const auto& listener : listeners) {
    listener(on);
    if (!self) return;
  }
}

void Toggle::Click(const PointerEvent& e) {
  const NodeRef self = Ref();
  // The state flips before the button's click handling, which therefore sees the new value.
  SetIsOn(!isOn_);
  if (self) Button::Click(e);
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (const NodeRef& r : toggles_) {
    auto* t = static_cast<Toggle*>(r.Get());
    if (t && t->isOn_) return t;
  }
  return nullptr;
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (const NodeRef& r : toggles_) {
    if (auto* t = static_cast<Toggle*>(r.Get())) out.push_back(t);
  }
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // Without AllowSwitchOff, Set would refuse to turn off the active toggle anyway.
  if (!AllowSwitchOff) return;
  for (Toggle* t : Toggles())
    t->Set(false, notify);
}

// A toggle that joins switched on wins over the one already on; one that joins off may be turned
// on if the group needs an active toggle.
void ToggleGroup::Register(Toggle& t) {
  toggles_.push_back(t.Ref());
  if (t.isOn_) {
    TurnOthersOff(t, true);
  } else {
    EnsureValidState();
  }
}

void ToggleGroup::Unregister(Toggle& t) {
  // Also drops references whose toggles are gone.
  std::erase_if(toggles_, [&](const NodeRef& r) { return !r || r.Get() == &t; });
}

void ToggleGroup::TurnOthersOff(Toggle& on, bool notify) {
  // Switched directly: going through Set would refuse while the others are on.
  for (Toggle* t : Toggles()) {
    if (t == &on || !t->isOn_) continue;
    t->isOn_ = false;
    if (!notify) continue;
    const NodeRef keep = t->Ref();
    const std::vector<std::function<void(bool)>> listeners = t->changeListeners_;
    for (const auto& listener : listeners) {
      listener(false);
      // The listener destroyed this toggle; go on with the next one.
      if (!keep) break;
    }
  }
}

// Turns on the toggle that registered first when one must be on and none is; an empty group is
// left as it is.
void ToggleGroup::EnsureValidState() {
  if (AllowSwitchOff || AnyOn()) return;
  const std::vector<Toggle*> all = Toggles();
  if (!all.empty()) all.front()->SetIsOn(true);
}

}  // namespace engine::ui
