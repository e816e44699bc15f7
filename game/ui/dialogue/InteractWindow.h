#pragma once

#include <map>
#include <string>

#include "game/ui/BaseWindow.h"
#include "game/world/SceneData.h"

namespace engine::ui {
class Button;
class HorizontalLayout;
class Label;
}  // namespace engine::ui

namespace tolvarin {

class IconView;
struct NpcData;

// What the player can do with a person or object of the scene: its name, kind, description and
// picture, and the buttons that fit (对话 查看 赠送 战斗 暗取 for a person, 互动 使用 for an
// object).
class InteractWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "InteractWindow";
  static constexpr float ObjectWidth = 1600.0f;
  static constexpr float PersonWidth = 2000.0f;
  static constexpr const char* GiftTitle = "选择礼物";

  InteractWindow();

  void UIInit(const SceneGridData& entry);
  const SceneGridData& Entry() const { return nowInterect; }
  // The button of that name ("对话" …), or null.
  engine::ui::Button* ButtonOf(const std::string& name) const;
  std::string NameText() const;
  std::string DescriptionText() const;

  // The actions, as the buttons run them.
  void Talk();
  void Look();
  void Interact();
  void Use();
  void Gift();
  void Fight();
  void Steal();

 private:
  NpcData* Person() const;

  SceneGridData nowInterect;
  std::map<std::string, engine::ui::Button*> buttons_;
  engine::ui::Label* name_ = nullptr;
  engine::ui::Label* kind_ = nullptr;
  engine::ui::Label* description_ = nullptr;
  engine::ui::HorizontalLayout* row_ = nullptr;
  IconView* picture_ = nullptr;
};

}  // namespace tolvarin
