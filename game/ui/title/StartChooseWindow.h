#pragma once

#include <vector>

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class ScrollView;
class Toggle;
}  // namespace engine::ui

namespace tolvarin {

// Character creation: a carousel of the seven portraits that snaps the nearest one to its
// centre, the switch for the short opening, and the confirm button that starts the opening.
class StartChooseWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "StartChooseWindow";
  static constexpr const char* ConfirmText = "确定";
  static constexpr const char* SkipText = "简略开场";
  static constexpr const char* Opening = "游戏开始";
  static constexpr const char* ShortOpening = "游戏开始简略";
  static constexpr float EntryWidth = 360.0f;
  static constexpr int VisibleEntries = 5;
  // Entries fade and shrink to 0.6 at this distance from the centre.
  static constexpr float FadeDistance = 700.0f;
  static constexpr float SnapSpeed = 12.0f;  // share of the gap closed per second

  StartChooseWindow();

  std::vector<int> companionList;
  int currentSelect = 0;

  void Skip(bool a);
  void Confirm();
  // Moves the carousel one portrait left (-1) or right (+1).
  void Step(int direction);

  engine::ui::ScrollView* Carousel() const;
  engine::ui::Toggle* SkipToggle() const;
  // The opacity f of each entry as last placed.
  std::vector<float> EntryFactors() const;

 protected:
  void OnCreated() override;
  void OnOpen() override;
  void OnLateUpdate(float dt) override;

 private:
  void BuildCarousel();
  void Snap(float dt);

  engine::NodeRef carousel_;
  engine::NodeRef skip_;
  engine::NodeRef holder_;
  std::vector<float> factors_;
};

}  // namespace tolvarin
