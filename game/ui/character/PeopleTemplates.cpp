/*
 * Registers a factory for each window of the people screens under its template path.
 */
#include "game/ui/character/PeopleTemplates.h"

#include <memory>
#include <string>

#include "game/base/Templates.h"
#include "game/ui/book/BookWindow.h"
#include "game/ui/character/CharacterGroupWindow.h"
#include "game/ui/character/CharacterWindow.h"
#include "game/ui/schedule/ScheduleWindow.h"
#include "game/ui/skill/GongFaWindow.h"
#include "game/ui/skill/InteractGongFaWindow.h"
#include "game/ui/skill/InteractSkill.h"
#include "game/ui/skill/InteractSkillWindow.h"
#include "game/ui/skill/SkillWindow.h"

namespace tolvarin {
namespace {

// W must have a WndName and a default constructor. CharacterWindow, for one, is kept as
// "Prefabs/CharacterWindow", and the lambda makes a new window on each call, owned by whoever
// receives it.
template <class W>
void Keep() {
  Templates::Keep(std::string("Prefabs/") + W::WndName, [] { return std::make_unique<W>(); });
}

}  // namespace

void RegisterPeopleTemplates() {
  Keep<CharacterWindow>();
  Keep<CharacterGroupWindow>();
  Keep<SkillWindow>();
  Keep<GongFaWindow>();
  Keep<InteractSkillWindow>();
  Keep<InteractGongFaWindow>();
  Keep<InteractSkill>();
  Keep<InteractGongFa>();
  Keep<BookWindow>();
  Keep<ScheduleWindow>();
}

}  // namespace tolvarin
