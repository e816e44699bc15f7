/*
 * Shows log texts on a fixed ring of lines. The constructor builds the lines hidden, OnCreated
 * collects references to them, and AddLog takes the next one in turn, so it needs OnCreated to
 * have run. Once all are in use, the longest-shown line is reused.
 */
#include "game/ui/log/LogWindow.h"

#include "engine/base/Log.h"
#include "game/ui/UIMgr.h"
#include "game/ui/log/LogGrid.h"

namespace tolvarin {
namespace {

constexpr float kLineSpacing = 8.0f;

}  // namespace

LogWindow::LogWindow(int lines) : BaseWindow(WndName) {
  windowType = WindowType::Fixed;
  _isHaveBackground = false;
  // Bottom left, above the main screen's bottom bar.
  AnchorMinX = AnchorMaxX = 0.0f;
  AnchorMinY = AnchorMaxY = 0.0f;
  PivotX = PivotY = 0.0f;
  X = 40.0f;
  Y = 200.0f;
  Width = 900.0f;
  const float count = static_cast<float>(lines > 0 ? lines : 0);
  // Gaps lie between lines only: 8 lines need 48 * 8 + 8 * 7 = 440, and none need 0.
  Height = LogGrid::LineHeight * count + kLineSpacing * (count > 0 ? count - 1 : 0);
  content_ = &Add<engine::ui::VerticalLayout>("Content");
  content_->AnchorMinX = content_->AnchorMinY = 0.0f;
  content_->AnchorMaxX = content_->AnchorMaxY = 1.0f;
  content_->ChildAlignment = engine::ui::Align::LowerLeft;
  content_->Spacing = kLineSpacing;
  for (int i = 0; i < lines; ++i)
    content_->Add<LogGrid>("LogGrid" + std::to_string(i)).SetActive(false);
}

void LogWindow::OnCreated() {
  BaseWindow::OnCreated();
  // Cleared first so that a repeated call does not list lines twice.
  lines_.clear();
  for (std::size_t i = 0; i < content_->ChildCount(); ++i) {
    if (auto* line = dynamic_cast<LogGrid*>(content_->ChildAt(i))) lines_.push_back(line->Ref());
  }
}

void LogWindow::OnStarted() {
  BaseWindow::OnStarted();
  UIMgr::AddToDict(UIPanelEnum::LogWindow, *this);
}

LogGrid* LogWindow::Line(std::size_t i) const {
  return i < lines_.size() ? dynamic_cast<LogGrid*>(lines_[i].Get()) : nullptr;
}

void LogWindow::AddLog(const std::string& log) {
  if (lines_.empty()) {
    engine::Log::Debug("LogWindow: no lines for " + log);
    return;
  }
  if (index_ < 0 || static_cast<std::size_t>(index_) >= lines_.size()) index_ = 0;
  LogGrid* line = Line(static_cast<std::size_t>(index_));
  // Advanced before the null test, so a line that is gone costs one text and does not block the
  // turn. With 8 lines, 7 goes to 0.
  index_ = (index_ + 1) % static_cast<int>(lines_.size());
  if (!line) return;
  line->SetActive(true);
  if (engine::Node* list = line->Parent()) {
    // This reorders the children, not lines_, so the turn order stays the same.
    line->SetSiblingIndex(static_cast<int>(list->ChildCount()) - 1);
  }
  line->UpdateUI(log);
}

}  // namespace tolvarin
