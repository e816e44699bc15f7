#pragma once

#include "game/session/GameMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/title/StartChooseWindow.h"

namespace tolvarin::test {

// A new game waits at character creation; fixtures that test what comes after answer it with
// the first portrait and begin in the first place, without the opening story, so a test's own
// conversation starter sees only what the test does.
inline void AnswerCharacterCreation() {
  auto* window = dynamic_cast<StartChooseWindow*>(UIMgr::GetWnd(StartChooseWindow::WndName));
  if (!window || !window->isOpen() || window->IsClosing()) return;
  GameMgr::RtData().PlayerId = window->currentSelect;
  window->Close();
  GameMgr::EnterFirstScene();
}

}  // namespace tolvarin::test
