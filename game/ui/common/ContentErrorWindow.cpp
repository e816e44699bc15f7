/*
 * Lists what is wrong with the game's content and offers a single button that quits. The
 * constructor builds the card with its fixed texts, and UIInit joins the problems into one text
 * and opens the window.
 */
#include "game/ui/common/ContentErrorWindow.h"

#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {

ContentErrorWindow::ContentErrorWindow() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  auto& card = DialogLook::AddCard(*this, 2000.0f, 1100.0f);
  auto& title = DialogLook::AddTitle(card, "Title");
  title.SetText(TitleText);
  title.TextColor = engine::ui::Theme::Vermilion();
  auto& intro = DialogLook::AddText(card, "Intro", 60.0f, 360.0f, false);
  intro.SetText("游戏所读取的内容文件中有以下问题，请修正后再启动：");
  auto& text = DialogLook::AddText(card, "Problems", 620.0f, -10.0f, true);
  text.Horizontal = engine::ui::HAlign::Left;
  text.Vertical = engine::ui::VAlign::Top;
  text.FontSize = engine::ui::Theme::CaptionSize;
  text_ = text.Ref();
  auto& row = DialogLook::AddButtonRow(card);
  DialogLook::AddButton(row, "Quit", QuitText).AddListener([this] {
    // Does nothing when the window belongs to no running app.
    if (engine::App* app = GetApp()) app->Quit();
  });
}

void ContentErrorWindow::UIInit(const std::vector<std::string>& problems) {
  std::string lines;
  const int count = static_cast<int>(problems.size());
  // Built by appending: g++ 12 at -O3 takes `"literal" + std::string` for an overlapping copy.
  for (int i = 0; i < count && i < ShownProblems; ++i) {
    // The break goes before each entry but the first, so the text has no blank line at either end.
    if (!lines.empty()) lines += '\n';
    lines += "· ";
    lines += problems[static_cast<std::size_t>(i)];
  }
  // Eleven problems give eight entries and a last line counting the other three; exactly eight
  // give no such line.
  if (count > ShownProblems) {
    lines += "\n……另有 ";
    lines += std::to_string(count - ShownProblems);
    lines += " 处问题，详见开发日志。";
  }
  SetTextOf(text_, lines);
  // A call while the window is open just replaces the list.
  if (!isOpen()) Open();
}

}  // namespace tolvarin
