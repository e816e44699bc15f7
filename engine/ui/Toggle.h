#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"

namespace engine::ui {

class ToggleGroup;

// A button with an on/off state; a click flips it. Change listeners run whenever the state
// changes, from a click or from code (SetIsOn); SetIsOnWithoutNotify changes it silently. In
// a group, turning one on turns the others off, and the last one on cannot be turned off
// unless the group allows it.
class Toggle : public Button {
 public:
  explicit Toggle(std::string name = {}, std::string text = {}, bool isOn = false);
  ~Toggle() override;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  void AddChangeListener(std::function<void(bool)> listener);
  void RemoveAllChangeListeners() { changeListeners_.clear(); }

  // Joins a group (null leaves it). Joining when on turns the group's others off.
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const;

  // The button with a state mark at its left end: a filled dot when on, a ring when off.
  void Paint(Painter& painter) const override;

 protected:
  void Click(const PointerEvent& e) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);

  bool isOn_ = false;
  NodeRef group_;
  std::vector<std::function<void(bool)>> changeListeners_;
};

// Keeps exactly one of its toggles on (or at most one, with AllowSwitchOff). A node, so it
// lives with the window that holds the toggles.
class ToggleGroup : public Widget {
 public:
  explicit ToggleGroup(std::string name = {}) : Widget(std::move(name)) {}

  bool AllowSwitchOff = false;

  // The toggle that is on, or null.
  Toggle* ActiveToggle() const;
  bool AnyOn() const { return ActiveToggle() != nullptr; }
  std::vector<Toggle*> Toggles() const;
  // Turns every toggle off when the group allows it.
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  void Register(Toggle& t);
  void Unregister(Toggle& t);
  void TurnOthersOff(Toggle& on, bool notify);
  // With switching off refused and nothing on, the first toggle is turned on.
  void EnsureValidState();

  std::vector<NodeRef> toggles_;
};

}  // namespace engine::ui
