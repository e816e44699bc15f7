#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/NodeRef.h"
#include "engine/ui/LayoutGroup.h"
#include "game/base/EventManager.h"

namespace tolvarin {

class UIInfo;

// The transient message panel: a fixed pool of lines in the upper middle of the canvas, newest
// at the bottom. A line started while others show stays extraAddTime longer per line showing;
// with every line in use, messages wait in a queue that drains one per fixed update.
class UIInfoPanel : public engine::ui::VerticalLayout {
 public:
  static constexpr const char* TemplateName = "UIInfoPanel";
  static constexpr int DefaultCount = 15;

  UIInfoPanel();

  // Makes the pool of `count` lines from the line template (once).
  void Init(int count);
  void AddInfo(std::string text, float showTime);

  int maxCount = 0;
  int activeCount = 0;
  float extraAddTime = 0.1f;

  std::size_t QueuedCount() const { return queue_.size(); }
  // The lines of the pool, in pool order (not in the order shown).
  std::vector<UIInfo*> Lines() const;

 protected:
  void OnCreated() override;
  void OnFixedUpdate() override;
  void OnDestroyed() override;

 private:
  void OnInfoHide(ISFEventData* data);
  // The first line of the pool not showing, while fewer than maxCount show.
  UIInfo* FreeLine() const;

  std::vector<engine::NodeRef> pool_;
  std::deque<std::pair<std::string, float>> queue_;
  EventSubscription hideListener_;
};

}  // namespace tolvarin
