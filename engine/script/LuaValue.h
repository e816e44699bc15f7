#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Status.h"

struct lua_State;

namespace engine {

// What an empty Lua table becomes: the target decides, Lua cannot tell.
enum class LuaEmptyTable { Array, Object };

// Pushes a JSON value as a Lua value: null as nil, objects and arrays as fresh tables
// (arrays from index 1).
void LuaPushJson(lua_State* L, const nlohmann::json& value);

// Converts the Lua value at idx to JSON. A table whose keys are exactly 1..n becomes an array,
// any other table an object with its keys as text. A record reference gives its record's JSON.
// Functions, coroutines and foreign userdata cannot be converted; nor can cycles.
Status LuaToJson(lua_State* L, int idx, nlohmann::json& out,
                 LuaEmptyTable empty = LuaEmptyTable::Array);

}  // namespace engine
