#pragma once

#include <string_view>

#include "engine/base/Status.h"

namespace tolvarin {

struct GameData;

// Reads from a save's text only what a slot summary shows: the play time, the save stamp, the
// portrait, the day and the player's level (the first of the party). The rest is walked,
// not parsed: it must be well-formed JSON (an object at the top, balanced, every string and
// literal complete, no key twice), but its records are checked only when the save is loaded.
// Twelve large saves summarised this way cost a fraction of twelve full reads.
struct SaveSummaryReader {
  // Members of the top level that the summary takes (matched ignoring case).
  static constexpr const char* Fields[] = {"PlayTotalTime", "SaveTime", "PlayerId", "Time"};
  static constexpr const char* PartyField = "Companion";
  // Nesting deeper than this is refused rather than walked.
  static constexpr int MaxDepth = 256;

  // `summary` gets those fields; on failure it is unchanged and the status says what is wrong
  // and where (byte offset).
  static engine::Status Read(std::string_view text, GameData& summary);
};

}  // namespace tolvarin
