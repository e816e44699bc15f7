/*
 * Reads the game's version and about text from the content, falling back to the defaults.
 */
#include "game/session/GameInfo.h"

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/json/Reflect.h"

namespace tolvarin {

GameInfo GameInfo::Load() {
  GameInfo info;
  std::string text;
  if (engine::Status read = engine::Resources::ReadText(ResourcePath, text); !read) {
    engine::Log::Debug(std::string(ResourcePath) + ": " + read.Error());
    return info;
  }
  // Parsing fills a second object, so a read that fails halfway cannot leave some of the returned
  // defaults overwritten.
  GameInfo loaded;
  if (engine::Status status = engine::json::Read(text, loaded); !status) {
    engine::Log::Debug(std::string(ResourcePath) + ": " + status.Error());
    return info;
  }
  return loaded;
}

void GameInfo::Describe(engine::RecordBuilder<GameInfo>& r) {
  r.Field("Version", &GameInfo::Version);
  r.Field("About", &GameInfo::About);
}

}  // namespace tolvarin
