#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Status.h"

namespace tolvarin {

struct GameData;

// The checks a save passes before it may replace the running game. A save is data only: it is
// read into records and never run.
class SaveGuard {
 public:
  static constexpr uint64_t MaxSaveBytes = 16ull * 1024 * 1024;

  // Reads a save text into `target`. Refused: empty text, JSON errors or values of the wrong
  // kind, a party without the player's record, item counts outside 1..9999. On failure
  // `target` is unchanged and the error says why. Statistics are padded to their 50 slots.
  static engine::Status ReadSave(std::string_view text, GameData& target);

  // Reads the whole save file (at most MaxSaveBytes) and checks it as above.
  static engine::Status ReadSaveFile(const std::string& path, std::string& text, GameData& target);

  static constexpr int MinSlotCount = 1;
  static constexpr int MaxSlotCount = 9999;
  static constexpr int StatisticsSize = 50;
};

}  // namespace tolvarin
