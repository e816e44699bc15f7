/*
 * Shows a book's text in a scrolling page with buttons and a number field to turn it. UIInit
 * resets the window and starts Load, which reads the text after a short delay, cuts it into pages
 * and shows the first. An empty booktext is the shared sign that there is nothing to turn, and the
 * paging methods return at once on it, both while loading and after a failure. bookindex counts
 * from 0, while the field and the messages' page numbers count from 1.
 */
#include "game/ui/book/BookWindow.h"

#include "engine/base/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "game/base/BookTexts.h"
#include "game/base/MessageHelper.h"
#include "game/ui/character/ScreenParts.h"
#include "game/ui/common/DialogLook.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

constexpr float kWidth = 1900.0f;
constexpr float kHeight = 1300.0f;
constexpr float kPad = 80.0f;
constexpr float kTextTop = 150.0f;
constexpr float kFoot = 150.0f;

}  // namespace

BookWindow::BookWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  title_ = &DialogLook::AddTitle(card, "Title");

  auto& scroll = card.Add<engine::ui::ScrollView>("ContentRect");
  ScreenParts::Place(scroll, kPad, kTextTop, kWidth - 2 * kPad, kHeight - kTextTop - kFoot);
  scroll.Clip = true;
  auto& content = scroll.ReplaceContent<engine::ui::Label>("Content");
  content.Width = kWidth - 2 * kPad;
  content.FontSize = Theme::BodySize;
  content.TextColor = Theme::Ink();
  // The page keeps its width at any text size; larger text wraps into more lines to scroll.
  content.ScalesBox = false;
  contentRect_ = &scroll;
  content_ = &content;

  // The foot row starts at 1300 - 150 + 30 = 1180, 30 units below the end of the text area, and
  // ends at 1268.
  const float footY = kHeight - kFoot + 30.0f;
  const float centre = kWidth / 2.0f;
  ScreenParts::AddButton(card, "Prev", "上一页", centre - 520.0f, footY, 220.0f, 88.0f)
      .AddListener([this] { PagePrev(); });
  auto& field = card.Add<engine::ui::InputField>("PageInput");
  ScreenParts::Place(field, centre - 200.0f, footY, 160.0f, 88.0f);
  field.CharacterLimit = 12;
  field.OnEndEdit = [this](const std::string& text) { PageJump(text); };
  page_ = &field;
  maxPage_ = &ScreenParts::AddLabel(card, "MaxPage", centre - 30.0f, footY, 200.0f, 88.0f);
  maxPage_->Wrap = false;
  ScreenParts::AddButton(card, "Next", "下一页", centre + 300.0f, footY, 220.0f, 88.0f)
      .AddListener([this] { PageNext(); });
  AddCloseButton();
}

bool BookWindow::HaveBook(const std::string& name) {
  return BookTexts::Have(name);
}

// The pages are emptied first, so the buttons do nothing while the new text loads. An earlier load
// still waiting is stopped, or it could put its own book under the new title.
void BookWindow::UIInit(const std::string& title) {
  bookindex = 0;
  booktext.clear();
  loaded_ = false;
  title_->SetText(title);
  page_->SetTextWithoutNotify("");
  maxPage_->SetText("");
  ShowWhole(LoadingText);
  loading_.Stop();
  loading_ = StartRoutine(Load(title));
}

// Takes the title by value, because the routine goes on after the caller's string may be gone. The
// delay lets the loading text appear before the read, which runs in one go.
engine::Routine BookWindow::Load(std::string title) {
  co_await engine::Seconds(LoadDelay);
  std::string text;
  if (engine::Status status = BookTexts::Read(title, text); !status) {
    engine::Log::Debug("BookWindow: " + status.Error());
    ShowWhole(FailedText);
    loaded_ = true;
    co_return;
  }
  booktext = BookTexts::Pages(text, static_cast<std::size_t>(perLen));
  bookindex = 0;
  loaded_ = true;
  ShowPage();
}

// For the window's own messages, whose size and bold tags need the rich text mode.
void BookWindow::ShowWhole(const std::string& richText) {
  content_->Plain = false;
  content_->SetText(richText);
  content_->FitToText(false, true);
  contentRect_->ScrollToTop();
}

// Needs bookindex within booktext, as it is not checked here. The text is set as plain, so angle
// brackets in a book are not taken for tags.
void BookWindow::ShowPage() {
  if (booktext.empty()) return;
  content_->Plain = true;
  content_->SetText(booktext[static_cast<std::size_t>(bookindex)]);
  content_->FitToText(false, true);
  page_->SetTextWithoutNotify(std::to_string(bookindex + 1));
  maxPage_->SetText("/" + std::to_string(booktext.size()));
  contentRect_->ScrollToTop();
}

// With 3 pages, index 2 is the last: 2 + 1 >= 3 gives the message. The page is shown again even
// then, which scrolls it to the top and restores the number in the field.
void BookWindow::PageNext() {
  if (booktext.empty()) return;
  if (bookindex + 1 >= static_cast<int>(booktext.size())) {
    MessageHelper::ShowInfo(LastPageText, 1.5f);
  } else {
    ++bookindex;
  }
  ShowPage();
}

void BookWindow::PagePrev() {
  if (booktext.empty()) return;
  if (bookindex <= 0) {
    MessageHelper::ShowInfo(FirstPageText, 1.5f);
  } else {
    --bookindex;
  }
  ShowPage();
}

void BookWindow::PageJump(const std::string& text) {
  if (booktext.empty()) return;
  const BookTexts::Jump jump = BookTexts::ParseJump(text, static_cast<int>(booktext.size()));
  switch (jump.Kind) {
    case BookTexts::JumpKind::NotANumber:
      // What was typed stays in the field and the page does not change.
      return;
    case BookTexts::JumpKind::Invalid:
      MessageHelper::ShowInfo(InvalidPageText, 1.5f);
      page_->SetTextWithoutNotify(std::to_string(bookindex + 1));
      return;
    case BookTexts::JumpKind::TooLarge:
      MessageHelper::ShowInfo(TooLargeText, 1.5f);
      // The field goes back to the page shown, as for a page below the first.
      page_->SetTextWithoutNotify(std::to_string(bookindex + 1));
      return;
    case BookTexts::JumpKind::Page:
      // The field's 7 becomes index 6. ParseJump is given the page count so that it can sort out
      // numbers beyond the last page before this point.
      bookindex = jump.Page - 1;
      ShowPage();
      return;
  }
}

}  // namespace tolvarin
