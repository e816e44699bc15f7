#pragma once

#include <string>

namespace engine {
class LuaState;
}

namespace tolvarin {

class UICharacterIntro;

// EffectMgr.ShowCharacterIntro(name, call): the one introduction panel of the screen, made on
// first use above the windows and restarted at each showing. Null without a window layer.
UICharacterIntro* ShowCharacterIntro(const std::string& name, const std::string& call);

// Adds ShowCharacterIntro to the EffectMgr table (made if no other screen effect made it).
void RegisterCharacterIntroBindings(engine::LuaState& lua);

}  // namespace tolvarin
