#pragma once

#include <string>
#include <vector>

#include "engine/app/NodeRef.h"
#include "engine/ui/LayoutGroup.h"
#include "game/ui/BaseWindow.h"

namespace tolvarin {

class LogGrid;

// The log window placed in the main scene from the start: a fixed set of lines (the LogGrid
// children of its content, collected when it is created) reused in turn. It registers itself
// when it starts.
class LogWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "LogWindow";
  static constexpr int DefaultLines = 8;

  explicit LogWindow(int lines = DefaultLines);

  // Shows the text on the line at the current index, moved to the bottom of the list; the index
  // then advances and wraps to 0 after the last line.
  void AddLog(const std::string& log);

  int CurrentIndex() const { return index_; }
  std::size_t LineCount() const { return lines_.size(); }
  LogGrid* Line(std::size_t i) const;
  engine::ui::VerticalLayout& Content() const { return *content_; }

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  engine::ui::VerticalLayout* content_ = nullptr;
  std::vector<engine::NodeRef> lines_;
  int index_ = 0;
};

}  // namespace tolvarin
