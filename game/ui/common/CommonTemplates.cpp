/*
 * Ties the template path of each common dialog and message element to a function that makes it.
 * Registering builds no window: an instance is made only when a template's function is called.
 */
#include "game/ui/common/CommonTemplates.h"

#include <memory>
#include <string>

#include "game/base/Templates.h"
#include "game/ui/common/AlertWindow.h"
#include "game/ui/common/CommonInput.h"
#include "game/ui/common/ConfirmWindow.h"
#include "game/ui/common/ContentErrorWindow.h"
#include "game/ui/common/LoadingOverlay.h"
#include "game/ui/common/MyProcess.h"
#include "game/ui/common/UIInfo.h"
#include "game/ui/common/UIInfoPanel.h"

namespace tolvarin {
namespace {

template <class T>
void RegisterOnce(const std::string& name) {
  // AlertWindow is found under "Prefabs/AlertWindow", for example. T needs a default constructor,
  // and since the lambda captures nothing, name may be a temporary.
  Templates::Keep("Prefabs/" + name, [] { return std::make_unique<T>(); });
}

}  // namespace

void RegisterCommonTemplates() {
  RegisterOnce<ConfirmWindow>(ConfirmWindow::WndName);
  RegisterOnce<AlertWindow>(AlertWindow::WndName);
  RegisterOnce<ContentErrorWindow>(ContentErrorWindow::WndName);
  RegisterOnce<MyProcess>(MyProcess::WndName);
  RegisterOnce<CommonInput>(CommonInput::TemplateName);
  RegisterOnce<LoadingOverlay>(LoadingOverlay::TemplateName);
  RegisterOnce<UIInfoPanel>(UIInfoPanel::TemplateName);
  RegisterOnce<UIInfo>(UIInfo::TemplateName);
}

}  // namespace tolvarin
