#pragma once

#include <string>

#include "engine/app/Node.h"
#include "engine/app/NodeRef.h"
#include "game/ui/UIPanelEnum.h"

namespace tolvarin {

// Put under a button: a click opens the window panelName, or Panel when that is empty, with no
// callbacks. Put under an element that is not a button, it adds a button covering the element.
class PanelOpener : public engine::Node {
 public:
  explicit PanelOpener(UIPanelEnum panel = UIPanelEnum::ConfirmWindow, std::string name = {});

  UIPanelEnum Panel;
  std::string panelName;

  // The window a click opens.
  std::string Target() const;

 protected:
  void OnStarted() override;
};

}  // namespace tolvarin
