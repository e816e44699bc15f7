#include "game/ui/widgets/WidgetTemplates.h"

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "game/ui/Templates.h"
#include "game/ui/widgets/ImageViewer.h"
#include "game/ui/widgets/SmallTip.h"
#include "game/ui/widgets/TalkCommonPanel.h"

namespace tolvarin {
namespace {

void Keep(const std::string& path, Templates::Factory factory) {
  if (!Templates::Has(path)) Templates::Register(path, std::move(factory));
}

}  // namespace

void RegisterWidgetTemplates() {
  Keep(SmallTipTemplate, [] { return std::make_unique<SmallTip>(); });
  Keep(ImageViewerTemplate, [] { return std::make_unique<ImageViewer>(); });
  Keep(TalkGridTemplate, [] { return std::make_unique<engine::ui::Button>("TalkGrid"); });
  Keep(std::string("Prefabs/") + TalkCommonPanel::WndName,
       [] { return std::make_unique<TalkCommonPanel>(); });
}

}  // namespace tolvarin
