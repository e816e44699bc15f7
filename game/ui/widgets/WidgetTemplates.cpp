/*
 * Registers a factory for each shared widget under its template path, from which Templates::Create
 * can build it.
 */
#include "game/ui/widgets/WidgetTemplates.h"

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "game/base/Templates.h"
#include "game/ui/widgets/ImageViewer.h"
#include "game/ui/widgets/SmallTip.h"
#include "game/ui/widgets/TalkCommonPanel.h"

namespace tolvarin {
void RegisterWidgetTemplates() {
  Templates::Keep(SmallTipTemplate, [] { return std::make_unique<SmallTip>(); });
  Templates::Keep(ImageViewerTemplate, [] { return std::make_unique<ImageViewer>(); });
  // This has to be a Button: TalkCommonPanel::SetOptions casts what it gets for this path and
  // skips anything else.
  Templates::Keep(TalkGridTemplate,
                  [] { return std::make_unique<engine::ui::Button>("TalkGrid"); });
  Templates::Keep(std::string("Prefabs/") + TalkCommonPanel::WndName,
                  [] { return std::make_unique<TalkCommonPanel>(); });
}

}  // namespace tolvarin
