#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Status.h"

namespace tolvarin {

struct GameData;

// The checks a save passes before it may replace the running game. A save is data only: it is
// read into records once and never run, and the checks look at the records as read, which is
// exactly what the game will hold.
class SaveGuard {
 public:
  static constexpr uint64_t MaxSaveBytes = 16ull * 1024 * 1024;

  // Reads a save text into `target` (one parse) and checks the records. Refused: empty text,
  // JSON errors, values of the wrong kind, a key given twice, and records no game of ours can
  // hold (see Check). On failure `target` is unchanged and the error says what and where.
  // Statistics are padded to their 50 slots.
  static engine::Status ReadSave(std::string_view text, GameData& target);

  // Reads the whole save file (at most MaxSaveBytes) and reads it as above.
  static engine::Status ReadSaveFile(const std::string& path, std::string& text, GameData& target);

  // The checks on records already read: a party whose members are all people with a name (a
  // required record given as null reads as creation values, nameless), at most MaxEquiped of
  // them in the battle party, every clock inside a day and the day within 0..MaxDay, item counts
  // of 1..9999, and no more people, party members or backpack slots than MaxPeople,
  // MaxPartyMembers and MaxSlots. (ReadSave then brings every other whole number within ±1e9
  // and levels to 0 or more, with a developer-log line.)
  static engine::Status Check(const GameData& data);

  static constexpr int MinSlotCount = 1;
  static constexpr int MaxSlotCount = 9999;
  static constexpr int StatisticsSize = 50;
  // Far above anything play produces; they keep absurd saves from costing time in every lookup.
  static constexpr int MaxPartyMembers = 100;
  static constexpr int MaxPeople = 5000;
  static constexpr int MaxSlots = 5000;

  // The twelve save slots, in display order; no other name becomes a save path.
  static constexpr std::array<std::string_view, 12> SlotNames = {
      "自动存档", "快速存档", "档1", "档2", "档3", "档4",
      "档5",      "档6",      "档7", "档8", "档9", "档10"};
  static bool IsSlotName(std::string_view name);
};

}  // namespace tolvarin
