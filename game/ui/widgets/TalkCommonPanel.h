#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "game/ui/BaseWindow.h"

namespace tolvarin {

inline constexpr const char* TalkGridTemplate = "Prefabs/TalkGrid";

// A plain list of talk options (a button each, from "Prefabs/TalkGrid"). A chosen option
// closes the panel first and then runs its action, so the action may open the panel again.
class TalkCommonPanel : public BaseWindow {
 public:
  static constexpr const char* WndName = "TalkCommonPanel";

  TalkCommonPanel();

  // Replaces the options: one per text, option i runs actions[i] when there is one.
  void SetOptions(const std::vector<std::string>& texts,
                  const std::vector<std::function<void()>>& actions);
  engine::ui::VerticalLayout& Options() const { return *options_; }

 private:
  engine::ui::VerticalLayout* options_ = nullptr;
};

}  // namespace tolvarin
