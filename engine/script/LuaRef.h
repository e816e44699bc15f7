#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Status.h"

struct lua_State;

namespace engine {

namespace json {
class TypeInfo;
}
class LuaState;

// One step below a root: a member name (or a map key) as text, or a list index counted from 0
// (or an integer map key).
using LuaPathStep = std::variant<std::string, std::int64_t>;

// A live reference to a record, as Lua sees it: a root registered with
// LuaState::RegisterRoot plus a path of steps, re-resolved on every access so it never dangles.
// A bound function returns one to hand a record to Lua by reference:
//   return engine::LuaRef{"RtData", {"Npcs", 12}};   // the 13th entry of RtData.Npcs
// A step that no longer resolves (root gone, index past the end) raises a Lua error.
struct LuaRef {
  std::string Root;
  std::vector<LuaPathStep> Path;

  bool operator==(const LuaRef&) const = default;
};

// Where a reference points right now.
struct LuaResolved {
  void* Address = nullptr;
  const json::TypeInfo* Type = nullptr;
};

void PushLuaRef(lua_State* L, LuaRef ref);
// The reference at idx, or nullptr when the value is not one.
const LuaRef* ToLuaRef(lua_State* L, int idx);
// Finds the record now; fails naming the path ("record no longer exists: RtData.Npcs[13]")
// when some step no longer resolves.
Status ResolveLuaRef(const LuaState& state, const LuaRef& ref, LuaResolved& out);
// The JSON of what the reference at idx points to.
Status LuaRefToJson(lua_State* L, int idx, nlohmann::json& out);
// How a script would write the path: "GameMgr.Player.Items[2]" (list indices from 1).
std::string LuaRefText(const LuaRef& ref);

namespace lua_detail {
void RegisterRefMetatable(lua_State* L);
}

}  // namespace engine
