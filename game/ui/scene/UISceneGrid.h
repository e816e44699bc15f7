#pragma once

#include <string>
#include <vector>

#include "engine/app/Tween.h"
#include "engine/ui/Widget.h"
#include "game/world/SceneData.h"

namespace engine::ui {
class Button;
class Label;
class Panel;
}  // namespace engine::ui

namespace tolvarin {

class IconView;

// One entry button of the scene view: a card with the entry's picture and its name on a pill
// button. The whole card takes the click. Kept in a pool and reused across scenes, so it holds a
// copy of the entry it shows, never a pointer into the running scenes.
class UISceneGrid : public engine::ui::Widget {
 public:
  static constexpr const char* TemplatePath = "Prefabs/UISceneGrid";
  static constexpr float CardWidth = 248.0f;
  static constexpr float CardHeight = 304.0f;
  static constexpr float GrowFrom = 0.7f;
  static constexpr float GrowSeconds = 0.25f;
  static constexpr float LiftHeight = 12.0f;

  UISceneGrid();

  SceneGridData thisGrid;
  // The names of the entries shown beside this one, so the painted picture tells them apart.
  std::vector<std::string> siblingNames;

  // Shows the entry as thisGrid says.
  void UpdateUI();
  // A place is walked into (one hour, one stamina point); a person or an object is for the
  // interaction window.
  void OnClickSceneGrid();
  // Makes the button visible and lets its content grow to full size; a growth still running
  // from an earlier showing is completed first.
  void ShowGrowing();

  engine::ui::Button& NameButton() const;
  IconView& Picture() const;
  // The content that grows (its scale is the animation's state).
  engine::Node& Content() const;
  // The lock shown on a place that is not open yet.
  const engine::Node& LockBadge() const { return *lock_; }
  // How far the card is lifted now (it lifts while the pointer is over it).
  float Lift() const;

 private:
  void SetLifted(bool lifted);

  engine::Node* content_ = nullptr;
  IconView* picture_ = nullptr;
  engine::ui::Button* name_ = nullptr;
  engine::ui::Panel* card_ = nullptr;
  engine::Node* lock_ = nullptr;
  engine::Tween grow_;
  engine::Tween lift_;
};

}  // namespace tolvarin
