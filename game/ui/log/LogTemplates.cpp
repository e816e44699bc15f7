#include "game/ui/log/LogTemplates.h"

#include <memory>
#include <string>

#include "game/ui/Templates.h"
#include "game/ui/log/LogWindow.h"
#include "game/ui/log/MessageGrid.h"
#include "game/ui/log/MessageWindow.h"

namespace tolvarin {
namespace {

void Keep(const std::string& path, Templates::Factory factory) {
  if (!Templates::Has(path)) Templates::Register(path, std::move(factory));
}

}  // namespace

void RegisterLogTemplates() {
  Keep(std::string("Prefabs/") + LogWindow::WndName, [] { return std::make_unique<LogWindow>(); });
  Keep(std::string("Prefabs/") + MessageWindow::WndName,
       [] { return std::make_unique<MessageWindow>(); });
  Keep(MessageGridTemplate, [] { return std::make_unique<MessageGrid>(); });
}

}  // namespace tolvarin
