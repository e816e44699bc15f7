#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Log.h"
#include "engine/script/LuaState.h"

namespace tolvarin::test {

// Evaluates one Lua expression and gives its value as JSON ("null" for nil or on failure).
inline nlohmann::json Eval(engine::LuaState& lua, const std::string& expr) {
  engine::Status s = lua.RunString("__result = " + expr, "eval");
  EXPECT_TRUE(s.IsOk()) << expr << ": " << s.Error();
  return nlohmann::json::parse(lua.GetGlobalJson("__result"));
}

// Whether some recent developer-log line contains the text.
inline bool LogHas(const std::string& text) {
  for (const auto& line : engine::Log::Recent()) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace tolvarin::test
