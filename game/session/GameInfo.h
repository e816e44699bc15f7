#pragma once

#include <string>

#include "engine/json/Record.h"

namespace tolvarin {

// What the game says about itself, from the content: the version number the title shows and
// the about text.
struct GameInfo {
  static constexpr const char* ResourcePath = "Data/GameInfo";

  float Version = 0.11f;
  std::string About;

  // The content's entry; a missing or unreadable one keeps these defaults (a developer-log
  // line says why).
  static GameInfo Load();

  static void Describe(engine::RecordBuilder<GameInfo>& r);
};

}  // namespace tolvarin
