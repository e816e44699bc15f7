#pragma once

#include <string>
#include <vector>

#include "game/dialogue/TalkEntries.h"
#include "game/dialogue/TalkTopics.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Button;
class Label;
class VerticalLayout;
}  // namespace engine::ui

namespace tolvarin {

class IconView;
struct NpcData;

// The talk panel: the portrait and name of whom the player talks to, and up to ten entries
// (mission talk, special topics, small talk, other talk). Pressing an entry closes the panel
// (the special missions' step talk leaves it open) and runs it.
class UITalkPanel : public BaseWindow {
 public:
  static constexpr const char* WndName = "TalkPanel";

  UITalkPanel();

  void UIInit(const NpcData& person, bool isObject);
  std::vector<std::string> EntryTexts() const;
  // Presses the entry at that index, as a click does.
  bool Press(std::size_t index);

 protected:
  void OnClose() override;

 private:
  std::vector<TalkEntry> entries_;
  // The book stealing's counters last while the game runs, like the panel.
  BookThief thief_;
  std::vector<engine::ui::Button*> slots_;
  engine::ui::Label* name_ = nullptr;
  engine::ui::VerticalLayout* list_ = nullptr;
  IconView* portrait_ = nullptr;
};

}  // namespace tolvarin
