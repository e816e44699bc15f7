/*
 * Answers requests to the screen when no interface is installed, and picks the presenter that
 * serves them. Callers go through Current(), which gives the installed object or one shared
 * default, and the virtual call then reaches an override or the body here. The default bodies show
 * nothing, run no callback and report false where a result is due, except that OpenSpotWindow
 * passes on what OpenWindow says. Install and Remove change a single pointer and leave the
 * presenter's lifetime to its owner.
 */
#include "game/base/GamePresenter.h"

#include "engine/base/Log.h"

namespace tolvarin {
namespace {

// Not owned, so the installer must call Remove before its presenter dies; otherwise Current()
// would return a dangling reference.
GamePresenter* installed = nullptr;

}  // namespace

bool GamePresenter::ShowInfo(const std::string& /*text*/, float /*seconds*/) {
  return false;
}
bool GamePresenter::ShowAlert(const std::string& /*text*/) {
  return false;
}
// Neither callback is run or kept. The false result tells the caller that it still has to deal
// with them, as MessageHelper::ShowConfirm does by storing its own in the pending record.
bool GamePresenter::ShowConfirm(const std::string& /*text*/, Action /*onOk*/,
                                const std::string& /*title*/, Action /*onCancel*/) {
  return false;
}
bool GamePresenter::OpenWindow(const std::string& /*name*/) {
  return false;
}
bool GamePresenter::OpenTrade(const std::string& /*shop*/, int /*ownerType*/) {
  return false;
}
bool GamePresenter::OpenBook(const std::string& /*title*/) {
  return false;
}
// OpenWindow is a virtual call, so a presenter that overrides only that one serves spot windows
// too, without the spot number.
bool GamePresenter::OpenSpotWindow(const std::string& name, int /*spot*/) {
  return OpenWindow(name);
}
void GamePresenter::RefreshWindow(const std::string& /*name*/) {}
bool GamePresenter::ShowTalk(const std::vector<std::string>& /*options*/,
                             const std::vector<Action>& /*actions*/) {
  engine::Log::Debug("no talk panel to show");
  return false;
}
bool GamePresenter::ShowItemList(const std::vector<std::string>& /*names*/, ItemChoice /*action*/,
                                 bool /*canRemove*/, bool /*isAutoUse*/, const std::string& title) {
  engine::Log::Debug("no screen for the item choice " + title);
  return false;
}
bool GamePresenter::ShowEquipList(const std::vector<int>& /*pieceIds*/, EquipChoice /*action*/,
                                  bool /*canRemove*/, bool /*isAutoUse*/,
                                  const std::string& title) {
  engine::Log::Debug("no screen for the equipment choice " + title);
  return false;
}
bool GamePresenter::ShowDetail(const std::string& /*info*/, const std::string& /*title*/,
                               const std::vector<std::string>& /*pictures*/) {
  return false;
}
void GamePresenter::StartLoading() {}
void GamePresenter::SetLoadingProgress(float /*progress*/) {}
void GamePresenter::StopLoading() {}
// The action is dropped, not run at once: a caller whose work depends on it must act on the false
// result.
bool GamePresenter::ShowProgress(const std::string& tip, float /*seconds*/, Action /*action*/) {
  engine::Log::Debug("no screen for the progress bar " + tip);
  return false;
}
bool GamePresenter::PickPerson(const std::string& title, const std::vector<std::string>& /*names*/,
                               std::function<void(std::size_t)> /*onPick*/, Action /*onCancel*/) {
  engine::Log::Debug("no screen for the person picker " + title);
  return false;
}
void GamePresenter::ShowStartError(const std::vector<std::string>& /*problems*/) {}
bool GamePresenter::IsPointerOverInterface() {
  return false;
}

void GamePresenter::ControlRain(float intensity, bool windOn, float actionTime) {
  engine::Log::Debug("no screen for the rain " + std::to_string(intensity) +
                     (windOn ? " with" : " without") + " wind over " + std::to_string(actionTime) +
                     " s");
}
void GamePresenter::ShowStory(const std::string& name, bool /*girl*/) {
  engine::Log::Debug("no screen for the story picture " + name);
}
void GamePresenter::CloseStory() {}
bool GamePresenter::ShowCharacterIntro(const std::string& name, const std::string& /*call*/) {
  engine::Log::Debug("no screen for the introduction of " + name);
  return false;
}

bool GamePresenter::StartPuzzle(const std::string& miss, const std::string& name, int size) {
  engine::Log::Debug("no screen for the puzzle " + miss + name + " of size " +
                     std::to_string(size));
  return false;
}

GamePresenter& GamePresenter::Current() {
  // Built on the first call, so requests have an object to land on before the first Install and
  // after a Remove.
  static GamePresenter fallback;
  return installed ? *installed : fallback;
}

void GamePresenter::Install(GamePresenter& presenter) {
  // Replaces the presenter installed before; removing this one later brings back the default, not
  // the earlier one.
  installed = &presenter;
}

void GamePresenter::Remove(GamePresenter& presenter) {
  // The check matters when presenters overlap: if B is installed before A is removed, Remove(A)
  // leaves B in place.
  if (installed == &presenter) installed = nullptr;
}

}  // namespace tolvarin
