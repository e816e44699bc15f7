/*
 * Registers factories for the log window, the message window and the message line, each building a
 * new instance when called.
 */
#include "game/ui/log/LogTemplates.h"

#include <memory>
#include <string>

#include "game/base/Templates.h"
#include "game/ui/log/LogWindow.h"
#include "game/ui/log/MessageGrid.h"
#include "game/ui/log/MessageWindow.h"

namespace tolvarin {
namespace {}  // namespace

void RegisterLogTemplates() {
  // The std::string is needed because a literal and a const char* cannot be joined with +.
  Templates::Keep(std::string("Prefabs/") + LogWindow::WndName,
                  [] { return std::make_unique<LogWindow>(); });
  Templates::Keep(std::string("Prefabs/") + MessageWindow::WndName,
                  [] { return std::make_unique<MessageWindow>(); });
  Templates::Keep(MessageGridTemplate, [] { return std::make_unique<MessageGrid>(); });
}

}  // namespace tolvarin
