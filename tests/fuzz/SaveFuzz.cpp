// Save reading as a load does it: the save guard's checks and the record reader. What it
// accepts is what the game would run and later save, so that must load again unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/Reflect.h"
#include "game/session/GameData.h"
#include "game/session/SaveGuard.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tolvarin::SaveGuard;
  using tolvarin::fuzz::Require;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tolvarin::GameData loaded;
  if (!SaveGuard::ReadSave(text, loaded)) return 0;
  const std::string written = engine::json::Write(loaded);
  tolvarin::GameData again;
  Require(SaveGuard::ReadSave(written, again).IsOk(), "an accepted save, saved again, loads");
  tolvarin::fuzz::RequireSame(written, engine::json::Write(again),
                              "an accepted save loads back unchanged");
  return 0;
}
