#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class VerticalLayout;
}

namespace tolvarin {

// The person picker: a title and one button per person (name, level, title); a pick closes it
// and answers with the person's index. Closed any other way (关闭, Esc) it answers that nobody
// was chosen. Used by item use, teaching and the character screens.
class SelectNpcWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "SelectNpcWindow";

  SelectNpcWindow();

  // The people are looked up by name in the party for their level and title; a name that is
  // not in the party shows alone.
  void UIInit(const std::string& title, const std::vector<std::string>& names,
              std::function<void(std::size_t)> onPick, std::function<void()> onCancel);
  void Choose(std::size_t index);
  void Cancel();

  bool IsAsking() const { return static_cast<bool>(onPick_); }
  std::string TitleText() const;
  std::vector<std::string> Names() const { return names_; }

 protected:
  void OnClose() override;

 private:
  std::function<void(std::size_t)> onPick_;
  std::function<void()> onCancel_;
  std::vector<std::string> names_;
  engine::NodeRef title_;
  engine::ui::VerticalLayout* list_ = nullptr;
};

}  // namespace tolvarin
