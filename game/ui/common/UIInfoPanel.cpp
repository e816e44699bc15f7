#include "game/ui/common/UIInfoPanel.h"

#include <utility>

#include "engine/base/Log.h"
#include "game/base/Templates.h"
#include "game/ui/common/UIInfo.h"

namespace tolvarin {

UIInfoPanel::UIInfoPanel() : VerticalLayout(TemplateName) {
  // The upper right of the canvas, lines stacking downwards: clear of the centred dialogs and of
  // the scene's title, still in the reader's eye line.
  AnchorMinX = AnchorMaxX = 1.0f;
  AnchorMinY = AnchorMaxY = 1.0f;
  PivotX = 1.0f;
  PivotY = 1.0f;
  X = -40.0f;
  Y = -200.0f;  // just below the top bar of the main screen
  Width = 1200.0f;
  FitHeight = true;
  // Fifteen lines, a few of them wrapped, fit between the top bar and the bottom of the canvas.
  Spacing = 10.0f;
  ChildAlignment = engine::ui::Align::UpperRight;
}

void UIInfoPanel::OnCreated() {
  VerticalLayout::OnCreated();
  hideListener_ = EventSubscription(EventManager::Listener::Of(this, &UIInfoPanel::OnInfoHide),
                                    {EventCode::EVENT_INFO_HIDE});
}

void UIInfoPanel::OnDestroyed() {
  hideListener_.Reset();
  VerticalLayout::OnDestroyed();
}

void UIInfoPanel::Init(int count) {
  if (!pool_.empty()) return;
  maxCount = count;
  for (int i = 0; i < count; ++i) {
    auto* line = dynamic_cast<UIInfo*>(Templates::Create("Prefabs/UIInfo", *this));
    if (!line) {
      engine::Log::Debug("UIInfoPanel: the line template is missing or not a line");
      break;
    }
    line->SetActive(false);
    pool_.push_back(line->Ref());
  }
}

UIInfo* UIInfoPanel::FreeLine() const {
  if (activeCount >= maxCount) return nullptr;
  for (const engine::NodeRef& ref : pool_) {
    auto* line = dynamic_cast<UIInfo*>(ref.Get());
    if (line && !line->IsShowing()) return line;
  }
  return nullptr;
}

void UIInfoPanel::AddInfo(std::string text, float showTime) {
  UIInfo* line = FreeLine();
  if (!line) {
    queue_.emplace_back(std::move(text), showTime);
    return;
  }
  line->Show(std::move(text), extraAddTime * static_cast<float>(activeCount) + showTime);
  ++activeCount;
}

void UIInfoPanel::OnFixedUpdate() {
  if (queue_.empty() || !FreeLine()) return;
  auto [text, showTime] = std::move(queue_.front());
  queue_.pop_front();
  AddInfo(std::move(text), showTime);
}

void UIInfoPanel::OnInfoHide(ISFEventData* /*data*/) {
  if (activeCount > 0) --activeCount;
}

std::vector<UIInfo*> UIInfoPanel::Lines() const {
  std::vector<UIInfo*> lines;
  for (const engine::NodeRef& ref : pool_) {
    if (auto* line = dynamic_cast<UIInfo*>(ref.Get())) lines.push_back(line);
  }
  return lines;
}

}  // namespace tolvarin
