/*
 * Builds a fixed card once in the constructor and refills its scrolling list on every opening. The
 * constructor stores plain pointers to the scroll view, the list and the placeholder label, and
 * OnOpen relies on them being set. Each refill goes in one direction: old rows out, one row per
 * message sender in, then placeholder, layout and scroll position.
 */
#include "game/ui/log/MessageWindow.h"

#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/base/Templates.h"
#include "game/session/GameMgr.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/log/MessageGrid.h"

namespace tolvarin {
namespace {

constexpr float kWidth = 1300.0f;
constexpr float kHeight = 1100.0f;
constexpr float kTitleHeight = 120.0f;
constexpr float kPadding = 48.0f;
constexpr float kSpacing = 20.0f;

}  // namespace

MessageWindow::MessageWindow() : BaseWindow(WndName) {
  windowType = WindowType::Normal;
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);

  auto& title = card.Add<engine::ui::Label>("Title", "短信");
  title.AnchorMinX = 0.0f;
  title.AnchorMaxX = 1.0f;
  title.AnchorMinY = title.AnchorMaxY = 1.0f;
  title.PivotY = 1.0f;
  title.Height = kTitleHeight;
  title.FontSize = engine::ui::Theme::TitleSize;
  title.Horizontal = engine::ui::HAlign::Center;
  title.Vertical = engine::ui::VAlign::Middle;

  scroll_ = &card.Add<engine::ui::ScrollView>("Scroll");
  scroll_->AnchorMinX = scroll_->AnchorMinY = 0.0f;
  scroll_->AnchorMaxX = scroll_->AnchorMaxY = 1.0f;
  // The anchors stretch over the card, so these sizes are offsets from it: 1300 - 96 = 1204 wide
  // and 1100 - 216 = 884 high. Moving down by 60 leaves 48 at the bottom and 120 + 48 at the top.
  scroll_->Width = -kPadding * 2.0f;
  scroll_->Height = -(kTitleHeight + kPadding * 2.0f);
  scroll_->Y = -kTitleHeight * 0.5f;
  list_ = &scroll_->ReplaceContent<engine::ui::VerticalLayout>("List");
  list_->Width = kWidth - kPadding * 2.0f;
  list_->FitHeight = true;
  list_->Spacing = kSpacing;
  empty_ = &card.Add<engine::ui::Label>("Empty", "暂无短信");
  empty_->AnchorMinX = empty_->AnchorMinY = 0.0f;
  empty_->AnchorMaxX = empty_->AnchorMaxY = 1.0f;
  empty_->Horizontal = engine::ui::HAlign::Center;
  empty_->Vertical = engine::ui::VAlign::Middle;
  empty_->FontSize = engine::ui::Theme::BodySize;
  empty_->TextColor = engine::ui::Theme::PlaceholderText();
  AddCloseButton();
}

void MessageWindow::OnOpen() {
  BaseWindow::OnOpen();
  // Nothing inside the list runs code (its entries do nothing), so it can go at once.
  while (list_->ChildCount() > 0)
    list_->ChildAt(list_->ChildCount() - 1)->DestroyImmediate();
  // Shown before the early returns below, so leaving through one of them keeps the placeholder
  // visible.
  empty_->SetActive(true);
  if (!GameMgr::Instance) {
    engine::Log::Debug("MessageWindow: no running game");
    return;
  }
  for (const auto& [sender, data] : GameMgr::RtData().Messages) {
    auto* grid = dynamic_cast<MessageGrid*>(Templates::Create(MessageGridTemplate, *list_));
    if (!grid) {
      engine::Log::Debug("MessageWindow: " + std::string(MessageGridTemplate) + " is not a grid");
      return;
    }
    // Replaces the row's own 1100 with the list's 1204.
    grid->Width = list_->Width;
    grid->UIInit(sender);
  }
  empty_->SetActive(list_->ChildCount() == 0);
  list_->MarkLayoutDirty();
  scroll_->ScrollToTop();
}

}  // namespace tolvarin
