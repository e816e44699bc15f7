/*
 * Runs scripts from resource text: it is read in full, then handed to RunString or a new
 * LuaCoroutine with the resource path as the chunk name. A failed read comes back as a failed
 * Status or a failed coroutine.
 */
#include <memory>
#include <string>

#include "engine/io/Resources.h"
#include "engine/script/LuaCoroutine.h"
#include "engine/script/LuaState.h"

namespace engine {

Status LuaState::RunResource(const std::string& resourcePath, LuaScope scope) {
  std::string code;
  Status read = Resources::ReadText(resourcePath, code);
  if (!read) {
    // RunString, which logs its own load errors, is not reached on this path.
    lua_detail::LogLine("script error: " + read.Error());
    return read;
  }
  return RunString(code, resourcePath, scope);
}

std::unique_ptr<LuaCoroutine> LuaCoroutine::FromResource(LuaState& state,
                                                         const std::string& resourcePath,
                                                         LuaScope scope) {
  std::string code;
  Status read = Resources::ReadText(resourcePath, code);
  // Callers get a coroutine object even here, so they meet a read error through it and not as a
  // null pointer.
  if (!read) {
    lua_detail::LogLine("script error: " + read.Error());
    // A chunk that cannot load: the coroutine starts out failed with the read error.
    auto failed = std::make_unique<LuaCoroutine>(state, "", resourcePath);
    failed->Fail(read.Error());
    return failed;
  }
  return std::make_unique<LuaCoroutine>(state, code, resourcePath, scope);
}

}  // namespace engine
