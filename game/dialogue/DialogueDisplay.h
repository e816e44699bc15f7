#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "game/base/InstalledPort.h"

namespace tolvarin {

// One line as the say dialog shows it.
struct SayLine {
  std::string Speaker;   // the display name; empty for a narrator
  std::string Portrait;  // the portrait's person ("" = the speaker)
  std::string Voice;
  std::string Text;
  bool IsPlayer = false;
  bool IsNarrator = false;
  int PlayerId = 0;  // the player's portrait number
  std::string Kind;  // the one-off line's kind (CreateDialog)
};

// How the dialogue manager reaches the screen: the say dialog, the menu dialog and the name
// entry. The interface installs it while its windows live; without one a line is logged and
// passed over, a menu is logged and answered with nothing chosen.
class DialogueDisplay : public InstalledPort<DialogueDisplay> {
 public:
  static constexpr const char* PortName = "the dialogue display";

  // Chosen with no option picked (the menu could not be shown).
  static constexpr std::size_t kNoChoice = static_cast<std::size_t>(-1);

  virtual ~DialogueDisplay() = default;
  // Shows the line; `done` once the player has read it. False when nothing could be shown
  // (then `done` is not called).
  virtual bool ShowSay(const SayLine& line, std::function<void()> done) = 0;
  virtual bool ShowMenu(const std::vector<std::string>& options,
                        std::function<void(std::size_t)> chosen) = 0;
  // The name entry; `confirm` gets the typed text and answers the refusal to show ("" when
  // the name was taken and the panel may close).
  virtual bool ShowNameEntry(std::function<std::string(const std::string&)> confirm) = 0;
  // The say dialog ignores clicks for that long.
  virtual void BlockSayClick(float seconds) = 0;
  // Whether a say line is on the screen.
  virtual bool IsSaying() const = 0;
};

}  // namespace tolvarin
