/*
 * Registers a builder for the popup cover, whose anchors from 0 to 1 on both axes tie its corners
 * to those of its parent.
 */
#include "game/ui/UiTemplates.h"

#include <memory>

#include "engine/ui/Panel.h"
#include "game/base/Templates.h"

namespace tolvarin {

void RegisterUiTemplates() {
  Templates::Keep(PopupBackgroundTemplate, [] {
    auto cover = std::make_unique<engine::ui::Panel>("PopupBackground");
    cover->AnchorMinX = cover->AnchorMinY = 0.0f;
    cover->AnchorMaxX = cover->AnchorMaxY = 1.0f;
    cover->Radius = 0.0f;
    cover->Border = false;
    cover->Shadow = false;
    return cover;
  });
}

}  // namespace tolvarin
