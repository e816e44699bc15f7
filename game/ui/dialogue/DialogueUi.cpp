/*
 * Connects the dialogue code to the windows that show it. On creation it registers the window
 * templates and installs itself as the DialogueDisplay. Each Show call then gets its window,
 * opening it if there is none, and hands over the request with its callback; it answers false when
 * no window could be had.
 */
#include "game/ui/dialogue/DialogueUi.h"

#include <memory>
#include <string>
#include <utility>

#include "game/base/Templates.h"
#include "game/ui/UIMgr.h"
#include "game/ui/dialogue/InteractWindow.h"
#include "game/ui/dialogue/MenuDialog.h"
#include "game/ui/dialogue/NameEntryPanel.h"
#include "game/ui/dialogue/SayDialog.h"
#include "game/ui/dialogue/UITalkPanel.h"

namespace tolvarin {
namespace {

template <class T>
void Keep() {
  // The path follows WndName, not the class name: NameEntryPanel is kept as
  // "Prefabs/EnterNamePanel".
  Templates::Keep(std::string("Prefabs/") + T::WndName, [] { return std::make_unique<T>(); });
}

}  // namespace

void RegisterDialogueTemplates() {
  Keep<SayDialog>();
  Keep<MenuDialog>();
  Keep<NameEntryPanel>();
  Keep<InteractWindow>();
  Keep<UITalkPanel>();
}

DialogueUi::DialogueUi() {
  SetName("DialogueUi");
}

DialogueUi::~DialogueUi() {
  DialogueDisplay::Remove(*this);
}

void DialogueUi::OnCreated() {
  Singleton<DialogueUi>::OnCreated();
  // The templates come before Install, because an installed display can be asked to open a window
  // at once.
  RegisterDialogueTemplates();
  DialogueDisplay::Install(*this);
}

void DialogueUi::OnDestroyed() {
  DialogueDisplay::Remove(*this);
  Singleton<DialogueUi>::OnDestroyed();
}

SayDialog* DialogueUi::Say() {
  // Opening can fail, so the window is looked up again afterwards and the result may be null.
  if (!UIMgr::GetWnd(SayDialog::WndName)) UIMgr::OpenWnd(SayDialog::WndName);
  return UIMgr::GetWnd<SayDialog>();
}

MenuDialog* DialogueUi::Menu() {
  if (!UIMgr::GetWnd(MenuDialog::WndName)) UIMgr::OpenWnd(MenuDialog::WndName);
  return UIMgr::GetWnd<MenuDialog>();
}

NameEntryPanel* DialogueUi::NameEntry() {
  if (!UIMgr::GetWnd(NameEntryPanel::WndName)) UIMgr::OpenWnd(NameEntryPanel::WndName);
  return UIMgr::GetWnd<NameEntryPanel>();
}

bool DialogueUi::ShowSay(const SayLine& line, std::function<void()> done) {
  SayDialog* say = Say();
  // On false, `done` is dropped without being called, so the caller must not wait for it.
  if (!say) return false;
  say->ShowLine(line, std::move(done));
  return true;
}

bool DialogueUi::ShowMenu(const std::vector<std::string>& options,
                          std::function<void(std::size_t)> chosen) {
  MenuDialog* menu = Menu();
  if (!menu) return false;
  menu->ShowOptions(options, std::move(chosen));
  return true;
}

bool DialogueUi::ShowNameEntry(std::function<std::string(const std::string&)> confirm) {
  NameEntryPanel* panel = NameEntry();
  if (!panel) return false;
  panel->Ask(std::move(confirm));
  return true;
}

void DialogueUi::BlockSayClick(float seconds) {
  // Looks the dialog up without opening it: blocking clicks must not bring up an empty say dialog.
  if (SayDialog* say = UIMgr::GetWnd<SayDialog>()) say->BlockClicks(seconds);
}

bool DialogueUi::IsSaying() const {
  const SayDialog* say = UIMgr::GetWnd<SayDialog>();
  return say && say->IsSaying();
}

}  // namespace tolvarin
