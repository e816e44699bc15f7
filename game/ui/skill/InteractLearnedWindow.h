#pragma once

#include <functional>
#include <string>

#include "game/ui/BaseWindow.h"
#include "game/ui/character/PersonRef.h"
#include "game/ui/icons/IconKind.h"

namespace engine::ui {
class Button;
class HorizontalLayout;
class Label;
}  // namespace engine::ui

namespace tolvarin {

class IconView;
struct NpcData;

// The card of one thing a person has learned (a skill or an inner art): its icon, name, kind and
// level line, and a row of actions. Subclasses say which thing and what the actions do; all of
// them act on the person shown.
class InteractLearnedWindow : public BaseWindow {
 public:
  virtual void UpdateUI() = 0;
  void Refresh() override { UpdateUI(); }

  NpcData* currentNpc() const { return person_.Get(); }
  engine::ui::Label& nameText() const { return *name_; }
  engine::ui::Label& typeText() const { return *type_; }
  engine::ui::Label& infoText() const { return *info_; }
  engine::ui::Button& equipBtn() const { return *equip_; }

 protected:
  // The card and its (empty) action row; the buttons are `buttonWidth` wide, `spacing` apart.
  InteractLearnedWindow(const char* name, float buttonWidth, float spacing);

  // Shows that entry of that person.
  void Show(NpcData& npc, int id);
  engine::ui::Button& AddAction(const char* node, const char* text);
  // The equip toggle, the second button of every card.
  void AddEquipAction(std::function<void()> action);
  void ShowTexts(const std::string& name, const std::string& type, const std::string& info,
                 bool inUse);
  void ShowIcon(IconKind kind, const std::string& name, int quality, const std::string& path);

  int id_ = -1;
  PersonRef person_;

 private:
  engine::ui::HorizontalLayout* row_ = nullptr;
  float buttonWidth_ = 0.0f;
  engine::ui::Label* name_ = nullptr;
  engine::ui::Label* type_ = nullptr;
  engine::ui::Label* info_ = nullptr;
  IconView* icon_ = nullptr;
  engine::ui::Button* equip_ = nullptr;
};

}  // namespace tolvarin
