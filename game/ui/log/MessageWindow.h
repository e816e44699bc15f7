#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/BaseWindow.h"

namespace tolvarin {

// The phone's message list: each opening rebuilds it with one MessageGrid per sender of the
// running game's messages, in the order the save holds them; a quiet line says when there are
// none.
class MessageWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "MessageWindow";

  MessageWindow();

  engine::ui::VerticalLayout& List() const { return *list_; }

 protected:
  void OnOpen() override;

 private:
  engine::ui::ScrollView* scroll_ = nullptr;
  engine::ui::VerticalLayout* list_ = nullptr;
  engine::ui::Label* empty_ = nullptr;
};

}  // namespace tolvarin
