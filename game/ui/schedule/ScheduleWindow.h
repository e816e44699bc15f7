#pragma once

#include <string>
#include <vector>

#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Bar;
class Label;
class Toggle;
class VerticalLayout;
}  // namespace engine::ui

namespace tolvarin {

struct ScheduleData;

// The catalogue of daily activities the player's level allows, by kind (the first tab lists
// all), with the chosen one's description and effects, and the player's constitution, agility
// and charm as bars of Max.
class ScheduleWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "ScheduleWindow";

  ScheduleWindow();

  float Max = 300.0f;
  const ScheduleData* selected = nullptr;

  void OnTabChange(int index);
  void ShowEffect(const std::string& name);

  const std::vector<engine::ui::Toggle*>& Tabs() const { return tabs_; }
  engine::ui::VerticalLayout& List() const { return *list_; }
  engine::ui::Label& DescriptionText() const { return *description_; }
  engine::ui::Label& EffectText() const { return *effect_; }
  // Constitution, agility, charm.
  const std::vector<engine::ui::Bar*>& Bars() const { return bars_; }
  const std::vector<engine::ui::Label*>& Numbers() const { return numbers_; }

 protected:
  void OnOpen() override;
  void OnUpdate(float dt) override;

 private:
  std::vector<engine::ui::Toggle*> tabs_;
  engine::ui::VerticalLayout* list_ = nullptr;
  engine::ui::Label* description_ = nullptr;
  engine::ui::Label* effect_ = nullptr;
  std::vector<engine::ui::Bar*> bars_;
  std::vector<engine::ui::Label*> numbers_;
};

}  // namespace tolvarin
