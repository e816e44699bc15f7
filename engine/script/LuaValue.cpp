/*
 * Converts between JSON and Lua values in both directions by walking the tree recursively. The two
 * public functions start their helper at depth 0, and one depth limit bounds both ways. Pushing
 * replaces what is nested too deep with nil, while reading fails with a Status whose message
 * gathers the path to the bad value. Tables are read and filled with raw access, so their
 * metamethods do not run.
 */
#include "engine/script/LuaValue.h"

#include <lua.hpp>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/script/LuaRef.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 200;

// Leaves exactly one value on the stack on each path, even past the depth limit or when the stack
// cannot grow. The array and object cases rely on it: they store the top value into the table
// below it.
void PushJsonAt(lua_State* L, const nlohmann::json& value, int depth) {
  if (depth > kMaxDepth || !lua_checkstack(L, 4)) {
    lua_pushnil(L);
    return;
  }
  switch (value.type()) {
    case nlohmann::json::value_t::boolean:
      lua_pushboolean(L, value.get<bool>() ? 1 : 0);
      break;
    case nlohmann::json::value_t::number_integer:
      lua_pushinteger(L, static_cast<lua_Integer>(value.get<std::int64_t>()));
      break;
    case nlohmann::json::value_t::number_unsigned:
      lua_pushinteger(L, static_cast<lua_Integer>(value.get<std::uint64_t>()));
      break;
    case nlohmann::json::value_t::number_float:
      lua_pushnumber(L, value.get<double>());
      break;
    case nlohmann::json::value_t::string: {
      const auto& s = value.get_ref<const std::string&>();
      lua_pushlstring(L, s.data(), s.size());
      break;
    }
    case nlohmann::json::value_t::array: {
      lua_createtable(L, static_cast<int>(value.size()), 0);
      lua_Integer i = 1;
      for (const auto& e : value) {
        PushJsonAt(L, e, depth + 1);
        // A null element stores nil and leaves a hole, yet the index still advances, so in
        // [1,null,3] the 3 stays at index 3.
        lua_rawseti(L, -2, i++);
      }
      break;
    }
    case nlohmann::json::value_t::object: {
      lua_createtable(L, 0, static_cast<int>(value.size()));
      for (const auto& [k, v] : value.items()) {
        lua_pushlstring(L, k.data(), k.size());
        PushJsonAt(L, v, depth + 1);
        lua_rawset(L, -3);
      }
      break;
    }
    default:
      lua_pushnil(L);
      break;
  }
}

// The key must be a string or a number, which the caller checks first; for other types
// lua_tolstring returns null.
std::string KeyText(lua_State* L, int keyIdx) {
  // A copy, so converting a number key does not disturb lua_next.
  lua_pushvalue(L, keyIdx);
  std::size_t len = 0;
  const char* s = lua_tolstring(L, -1, &len);
  std::string key(s, len);
  lua_pop(L, 1);
  return key;
}

Status ToJsonAt(lua_State* L, int idx, nlohmann::json& out, LuaEmptyTable empty, int depth) {
  // Nested calls pass -1, which would mean another slot after the first push below.
  idx = lua_absindex(L, idx);
  if (depth > kMaxDepth) return Status::Fail("tables nested too deep (or a table contains itself)");
  switch (lua_type(L, idx)) {
    case LUA_TNIL:
    case LUA_TNONE:
      out = nullptr;
      return Status::Ok();
    case LUA_TBOOLEAN:
      out = lua_toboolean(L, idx) != 0;
      return Status::Ok();
    case LUA_TNUMBER:
      if (lua_isinteger(L, idx)) {
        out = static_cast<std::int64_t>(lua_tointeger(L, idx));
      } else {
        out = static_cast<double>(lua_tonumber(L, idx));
      }
      return Status::Ok();
    case LUA_TSTRING: {
      std::size_t len = 0;
      const char* s = lua_tolstring(L, idx, &len);
      out = std::string(s, len);
      return Status::Ok();
    }
    case LUA_TTABLE:
      break;
    case LUA_TUSERDATA:
      if (ToLuaRef(L, idx) != nullptr) return LuaRefToJson(L, idx, out);
      return Status::Fail("cannot convert a userdata to data");
    default:
      return Status::Fail(std::string("cannot convert a ") + luaL_typename(L, idx) + " to data");
  }
  if (!lua_checkstack(L, 6)) return Status::Fail("Lua stack exhausted");

  // An array when the keys are exactly 1..n.
  lua_Integer count = 0;
  bool sequence = true;
  lua_pushnil(L);
  while (lua_next(L, idx) != 0) {
    ++count;
    if (!lua_isinteger(L, -2) || lua_tointeger(L, -2) < 1) sequence = false;
    lua_pop(L, 1);
  }
  if (count == 0) {
    out = empty == LuaEmptyTable::Object ? nlohmann::json::object() : nlohmann::json::array();
    return Status::Ok();
  }
  // For {1, nil, 3} the loop counts 2 keys while the raw length is 1 or 3, so the table becomes an
  // object with the keys "1" and "3".
  if (sequence && static_cast<lua_Integer>(lua_rawlen(L, idx)) == count) {
    out = nlohmann::json::array();
    for (lua_Integer i = 1; i <= count; ++i) {
      lua_rawgeti(L, idx, i);
      nlohmann::json e;
      // The caller's choice for empty tables covers the outermost table only; nested empty ones
      // become arrays.
      Status s = ToJsonAt(L, -1, e, LuaEmptyTable::Array, depth + 1);
      lua_pop(L, 1);
      // Each level puts its own step in front, so {a={1,print}} fails with ".a [2] cannot convert
      // a function to data".
      if (!s) return Status::Fail("[" + std::to_string(i) + "] " + s.Error());
      out.push_back(std::move(e));
    }
    return Status::Ok();
  }
  out = nlohmann::json::object();
  lua_pushnil(L);
  while (lua_next(L, idx) != 0) {
    int kt = lua_type(L, -2);
    if (kt != LUA_TSTRING && kt != LUA_TNUMBER) {
      // Leaving a lua_next loop early means removing both the key and the value by hand.
      lua_pop(L, 2);
      return Status::Fail(std::string("a table key of type ") + lua_typename(L, kt) +
                          " cannot become data");
    }
    std::string key = KeyText(L, -2);
    nlohmann::json v;
    Status s = ToJsonAt(L, -1, v, LuaEmptyTable::Array, depth + 1);
    // Only the value goes; lua_next needs the key to find the next entry.
    lua_pop(L, 1);
    if (!s) {
      lua_pop(L, 1);
      return Status::Fail("." + key + " " + s.Error());
    }
    // The keys 1 and "1" share the text "1", so the entry visited later replaces the earlier one.
    out[key] = std::move(v);
  }
  return Status::Ok();
}

}  // namespace

void LuaPushJson(lua_State* L, const nlohmann::json& value) {
  PushJsonAt(L, value, 0);
}

Status LuaToJson(lua_State* L, int idx, nlohmann::json& out, LuaEmptyTable empty) {
  // Converting into a local value keeps out unchanged on failure.
  nlohmann::json result;
  Status s = ToJsonAt(L, idx, result, empty, 0);
  if (s) out = std::move(result);
  return s;
}

}  // namespace engine
