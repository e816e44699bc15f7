/*
 * Turns a click on the parent element into UIMgr::OpenWnd, adding a covering button when the
 * parent is not one itself. Without a parent it does nothing.
 */
#include "game/ui/PanelOpener.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "game/ui/UIMgr.h"

namespace tolvarin {

PanelOpener::PanelOpener(UIPanelEnum panel, std::string name)
    : Node("PanelOpener"), Panel(panel), panelName(std::move(name)) {}

// A non-empty panelName wins over Panel. The click handler asks at each click, so changing either
// field after the start still takes effect.
std::string PanelOpener::Target() const {
  return panelName.empty() ? std::string(PanelName(Panel)) : panelName;
}

void PanelOpener::OnStarted() {
  engine::Node* element = Parent();
  if (!element) return;
  auto* button = dynamic_cast<engine::ui::Button*>(element);
  if (!button) {
    // The element's own name is the button's label, so the runner can still name it.
    button = &element->Add<engine::ui::Button>("OpenerButton", element->Name());
    // Anchors at the parent's edges make the button follow the element's size.
    button->AnchorMinX = button->AnchorMinY = 0.0f;
    button->AnchorMaxX = button->AnchorMaxY = 1.0f;
    button->SetLabelShown(false);
  }
  const engine::NodeRef self = Ref();
  button->AddListener([self] {
    auto* opener = dynamic_cast<PanelOpener*>(self.Get());
    if (!opener) return;
    if (!UIMgr::OpenWnd(opener->Target())) {
      engine::Log::Debug("PanelOpener: could not open " + opener->Target());
    }
  });
}

}  // namespace tolvarin
