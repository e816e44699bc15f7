/*
 * Colours a toggle's label by its state, once at the start and then from a change listener.
 */
#include "game/ui/widgets/UISimpleTab.h"

#include "engine/base/Log.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"

namespace tolvarin {

UISimpleTab::UISimpleTab()
    : Node("UISimpleTab"),
      onColor(engine::ui::Theme::Vermilion()),
      offColor(engine::ui::Theme::WithAlpha(engine::ui::Theme::Ink(), 0.6f)) {}

void UISimpleTab::OnStarted() {
  auto* toggle = dynamic_cast<engine::ui::Toggle*>(Parent());
  if (!toggle) {
    engine::Log::Debug("UISimpleTab: not under a toggle");
    return;
  }
  // The listener is added only after this, so the starting colour has to be set here.
  Apply(toggle->IsOn());
  const engine::NodeRef self = Ref();
  toggle->AddChangeListener([self](bool on) {
    if (auto* tab = dynamic_cast<UISimpleTab*>(self.Get())) tab->Apply(on);
  });
}

void UISimpleTab::Apply(bool on) {
  // The parent is looked up on each call, so a tab no longer under a toggle changes nothing.
  auto* toggle = dynamic_cast<engine::ui::Toggle*>(Parent());
  if (!toggle) return;
  if (engine::ui::Label* label = toggle->GetLabel()) label->TextColor = on ? onColor : offColor;
}

}  // namespace tolvarin
