#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Status.h"

struct lua_State;

namespace engine {

namespace json {
class TypeInfo;
}
class LuaState;

// A step into a list that finds an element by what it is rather than where it stands: the
// first element whose key field holds the value. The field is a member of the element ("Id",
// "Name") or a path into it ("Equip.Id") holding a string or an integer. The key should be
// unique within the list.
struct LuaKey {
  LuaKey(std::string field, std::string value, std::size_t hint = 0)
      : Field(std::move(field)), Value(std::move(value)), Hint(hint) {}
  LuaKey(std::string field, std::int64_t value, std::size_t hint = 0)
      : Field(std::move(field)), Value(value), Hint(hint) {}

  std::string Field;
  std::variant<std::string, std::int64_t> Value;
  // Where the element stood when last found: looked at first, so that finding it again costs
  // one comparison while the list keeps its order.
  mutable std::size_t Hint = 0;

  bool operator==(const LuaKey& other) const {
    return Field == other.Field && Value == other.Value;
  }
};

// One step below a root: a member name (or a map key) as text, a list index counted from 0
// (or an integer map key), or a list element found by its key.
using LuaPathStep = std::variant<std::string, std::int64_t, LuaKey>;

// A live reference to a record, as Lua sees it: a root registered with
// LuaState::RegisterRoot plus a path of steps, re-resolved on every access so it never dangles.
// A bound function returns one to hand a record to Lua by reference:
//   return engine::LuaRef{"RtData", {"Npcs", engine::LuaKey{"Name", "崔雪儿"}}};
//   return engine::LuaRef{"RtData", {"Time"}};
// An index step ({"Npcs", 12}: the 13th entry) names a place, not a record: after an erase it
// points at whatever moved there, so records in lists are better reached by key. A step that
// no longer resolves (root gone, index past the end, no element with the key) raises a Lua
// error.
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
// How a script would write the path: "GameMgr.Player.Items[2]" (list indices from 1), with
// keyed steps as "RtData.Npcs[Name=\"崔雪儿\"]".
std::string LuaRefText(const LuaRef& ref);

namespace lua_detail {
void RegisterRefMetatable(lua_State* L);
}

}  // namespace engine
