#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "game/ui/BaseWindow.h"

namespace engine::ui {
class VerticalLayout;
}

namespace tolvarin {

// The menu dialog: one button per option on a card in the middle of the screen. A choice
// closes it and answers; closed any other way, it answers that nothing was chosen.
class MenuDialog : public BaseWindow {
 public:
  static constexpr const char* WndName = "MenuDialog";

  MenuDialog();

  void ShowOptions(const std::vector<std::string>& options,
                   std::function<void(std::size_t)> chosen);
  void Choose(std::size_t index);
  bool IsAsking() const { return static_cast<bool>(chosen_); }
  std::vector<std::string> OptionTexts() const;

 protected:
  void OnClose() override;

 private:
  std::function<void(std::size_t)> chosen_;
  std::vector<std::string> options_;
  engine::ui::VerticalLayout* list_ = nullptr;
};

}  // namespace tolvarin
