#pragma once

#include "game/base/Singleton.h"
#include "game/dialogue/DialogueDisplay.h"

namespace tolvarin {

class MenuDialog;
class NameEntryPanel;
class SayDialog;

// The screen side of the dialogue manager: the say dialog, the menu dialog and the name
// entry, made through the window manager. Installed while it lives.
class DialogueUi : public Singleton<DialogueUi>, public DialogueDisplay {
 public:
  DialogueUi();
  ~DialogueUi() override;

  bool ShowSay(const SayLine& line, std::function<void()> done) override;
  bool ShowMenu(const std::vector<std::string>& options,
                std::function<void(std::size_t)> chosen) override;
  bool ShowNameEntry(std::function<std::string(const std::string&)> confirm) override;
  void BlockSayClick(float seconds) override;
  bool IsSaying() const override;

  static SayDialog* Say();
  static MenuDialog* Menu();
  static NameEntryPanel* NameEntry();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};

// Makes the dialogue windows' templates known (once).
void RegisterDialogueTemplates();

}  // namespace tolvarin
