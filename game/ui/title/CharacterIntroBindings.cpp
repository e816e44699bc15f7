/*
 * Shows the introduction panel for a named character and offers the same call to Lua. It looks in
 * the popup layer before creating a panel, and scripts receive a boolean in place of the pointer.
 */
#include "game/ui/title/CharacterIntroBindings.h"

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/base/Templates.h"
#include "game/ui/UIMgr.h"
#include "game/ui/title/UICharacterIntro.h"

namespace tolvarin {

UICharacterIntro* ShowCharacterIntro(const std::string& name, const std::string& call) {
  engine::ui::Widget* layer = UIMgr::PopupTrans();
  if (!layer) return nullptr;
  auto* intro = dynamic_cast<UICharacterIntro*>(layer->Find(UICharacterIntro::TemplateName));
  // A panel already marked for destruction would vanish soon after being shown, so a new one takes
  // its place.
  if (!intro || intro->IsPendingDestroy()) {
    intro = dynamic_cast<UICharacterIntro*>(
        Templates::Create(std::string("Prefabs/") + UICharacterIntro::TemplateName, *layer));
  }
  if (!intro) return nullptr;
  // Above whatever the layer shows now (a talk line that called it).
  intro->SetSiblingIndex(static_cast<int>(layer->ChildCount()));
  intro->SetActive(true);
  intro->UIInit(name, call);
  return intro;
}

// A script may leave out the second argument; the empty string then makes the panel close without
// starting a conversation.
void RegisterCharacterIntroBindings(engine::LuaState& lua) {
  lua.Table("EffectMgr")
      .Function(
          "ShowCharacterIntro",
          [](const std::string& name, const std::string& call) {
            return ShowCharacterIntro(name, call) != nullptr;
          },
          engine::LuaDefaults(std::string()));
}

}  // namespace tolvarin
