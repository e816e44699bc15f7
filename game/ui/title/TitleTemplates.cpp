/*
 * Registers factories for the title screen's pieces, each making a new object per call. The
 * introduction panel's path must stay the same as the one ShowCharacterIntro builds, which is why
 * both take it from TemplateName.
 */
#include "game/ui/title/TitleTemplates.h"

#include <memory>
#include <string>

#include "game/base/Templates.h"
#include "game/ui/title/StartChooseWindow.h"
#include "game/ui/title/UICharacterIntro.h"
#include "game/ui/title/UIStartScene.h"

namespace tolvarin {

void RegisterTitleTemplates() {
  Templates::Keep(std::string("Prefabs/") + StartChooseWindow::WndName,
                  [] { return std::make_unique<StartChooseWindow>(); });
  Templates::Keep("Prefabs/UIStartScene", [] { return std::make_unique<UIStartScene>(); });
  Templates::Keep(std::string("Prefabs/") + UICharacterIntro::TemplateName,
                  [] { return std::make_unique<UICharacterIntro>(); });
}

}  // namespace tolvarin
