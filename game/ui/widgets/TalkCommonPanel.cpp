/*
 * Builds a dialog card with a vertical stack of option buttons and refills it for each talk. The
 * constructor makes the card and the layout once; SetOptions then retires the old buttons, creates
 * new ones from the template and sizes the panel to fit. A click closes the panel and then runs
 * the option's action.
 */
#include "game/ui/widgets/TalkCommonPanel.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/base/Templates.h"
#include "game/ui/common/DialogLook.h"

namespace tolvarin {
namespace {

constexpr float kWidth = 1200.0f;
constexpr float kOptionHeight = 96.0f;
constexpr float kSpacing = 24.0f;
constexpr float kPadding = 48.0f;

}  // namespace

TalkCommonPanel::TalkCommonPanel() : BaseWindow(WndName) {
  windowType = WindowType::Normal;
  auto& card = DialogLook::AddCard(*this, kWidth, kPadding * 2);
  options_ = &card.Add<engine::ui::VerticalLayout>("Options");
  options_->AnchorMinX = options_->AnchorMinY = 0.0f;
  options_->AnchorMaxX = options_->AnchorMaxY = 1.0f;
  options_->Pad = {kPadding, kPadding, kPadding, kPadding};
  options_->Spacing = kSpacing;
  options_->ChildAlignment = engine::ui::Align::UpperCenter;
}

void TalkCommonPanel::SetOptions(const std::vector<std::string>& texts,
                                 const std::vector<std::function<void()>>& actions) {
  // The panel is reused from one talk to the next. Old options are hidden at once and removed
  // at the end of the frame: the click that asks for new options may come from one of them.
  for (std::size_t i = 0; i < options_->ChildCount(); ++i) {
    engine::Node* old = options_->ChildAt(i);
    old->SetActive(false);
    old->Destroy();
  }
  // The listeners look the panel up again at click time through this reference, and skip Close
  // when the lookup gives nothing.
  const engine::NodeRef self = Ref();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto* option =
        dynamic_cast<engine::ui::Button*>(Templates::Create(TalkGridTemplate, *options_));
    if (!option) {
      engine::Log::Debug("TalkCommonPanel: " + std::string(TalkGridTemplate) + " is not a button");
      continue;
    }
    option->SetName("TalkGrid" + std::to_string(i));
    option->SetText(texts[i]);
    option->Width = kWidth - kPadding * 2;
    option->Height = kOptionHeight;
    // Texts beyond the end of actions get an empty function, so their buttons only close the
    // panel.
    std::function<void()> action = i < actions.size() ? actions[i] : nullptr;
    option->AddListener([self, action] {
      if (auto* panel = dynamic_cast<TalkCommonPanel*>(self.Get())) panel->Close();
      if (action) action();
    });
  }
  const auto count = static_cast<float>(texts.size());
  // Three options give 96 + 3 * 96 + 2 * 24 = 432. With none, the gap term is left out and only
  // the padding of 96 remains.
  Height = kPadding * 2 + count * kOptionHeight + (count > 0 ? (count - 1) * kSpacing : 0.0f);
  options_->MarkLayoutDirty();
}

}  // namespace tolvarin
