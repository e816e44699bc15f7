/*
 * Runs the calls that Lua makes into bound C++ functions and properties. A trampoline takes its
 * C++ object from a light userdata upvalue and runs Invoke, Index or NewIndex through RunNative.
 * Those methods are noexcept and return a result count, or -1 with a message on top of the stack.
 * The trampoline raises the Lua error only after they have returned, so the jump does not cross
 * their C++ objects. The table helpers create the global tables and hook properties into them.
 */
#include "engine/script/LuaBind.h"

#include <exception>

#include "engine/script/LuaSandbox.h"

namespace engine {
namespace lua_detail {
namespace {

void PushError(lua_State* L, const std::string& message) {
  lua_pushlstring(L, message.data(), message.size());
}

// Gives text such as "(number, string)", or "()" when n is 0.
std::string ArgumentTypes(lua_State* L, int n) {
  std::string s = "(";
  for (int i = 1; i <= n; ++i) {
    if (i > 1) s += ", ";
    s += luaL_typename(L, i);
  }
  return s + ")";
}

int TableIndexTrampoline(lua_State* L) {
  // A raw pointer that Lua does not own, so the TableInfo must live as long as scripts can reach
  // this closure.
  auto* info = static_cast<TableInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
  const int n = RunNative(L, [&] { return info->Index(L); });
  if (n < 0) return RaiseWithPosition(L);
  return n;
}

int TableNewIndexTrampoline(lua_State* L) {
  auto* info = static_cast<TableInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
  const int n = RunNative(L, [&] { return info->NewIndex(L); });
  if (n < 0) return RaiseWithPosition(L);
  return n;
}

}  // namespace

int Overloads::Invoke(lua_State* L) noexcept {
  try {
    int nargs = lua_gettop(L);
    // Trailing nils count as left out, so f(x, nil) still finds f(x).
    auto arityFits = [&](const Callable& c) {
      // With MaxArity() 1, f(x, nil) has nargs 2; slot 2 is nil, so the call fits.
      if (nargs < c.MinArity()) return false;
      for (int i = nargs; i > c.MaxArity(); --i) {
        if (!lua_isnil(L, i)) return false;
      }
      return true;
    };
    Callable* chosen = nullptr;
    // Two passes let an exact match registered late beat a convertible one registered early. For
    // f(float) and then f(int), f(3) picks f(int) in the first pass. Within a pass, registration
    // order decides.
    for (int wanted : {kExact, kConvertible}) {
      for (const auto& c : callables_) {
        if (arityFits(*c) && c->Match(L) >= wanted) {
          chosen = c.get();
          break;
        }
      }
      if (chosen != nullptr) break;
    }
    if (chosen == nullptr) {
      std::string message;
      // With a single signature the message can name the wrong count or argument, as in "expected
      // 1 to 3 argument(s), got 0".
      if (callables_.size() == 1) {
        const Callable& only = *callables_.front();
        if (!arityFits(only)) {
          const std::string counts =
              only.MinArity() == only.MaxArity()
                  ? std::to_string(only.MaxArity())
                  : std::to_string(only.MinArity()) + " to " + std::to_string(only.MaxArity());
          message = name_ + ": expected " + counts + " argument(s), got " + std::to_string(nargs);
        } else {
          message = name_ + ": " + only.Explain(L);
        }
      } else {
        message = name_ + ": no overload takes " + ArgumentTypes(L, nargs);
      }
      PushError(L, message);
      return -1;
    }
    std::string err;
    int n = chosen->Call(L, err);
    if (n < 0) {
      PushError(L, name_ + ": " + err);
      return -1;
    }
    return n;
  } catch (const std::exception& e) {
    PushError(L, name_ + ": " + e.what());
  } catch (...) {
    PushError(L, name_ + ": unknown C++ exception");
  }
  return -1;
}

int TableInfo::Index(lua_State* L) noexcept {
  try {
    // The type is tested first because lua_tostring would turn a number key into a string in its
    // stack slot.
    if (lua_type(L, 2) != LUA_TSTRING) {
      lua_pushnil(L);
      return 1;
    }
    auto it = properties_.find(lua_tostring(L, 2));
    if (it == properties_.end()) {
      lua_pushnil(L);
      return 1;
    }
    std::string err;
    int n = it->second.Get(L, err);
    if (n < 0) {
      PushError(L, name_ + "." + it->first + ": " + err);
      return -1;
    }
    return n;
  } catch (const std::exception& e) {
    PushError(L, name_ + ": " + e.what());
  } catch (...) {
    PushError(L, name_ + ": unknown C++ exception");
  }
  return -1;
}

int TableInfo::NewIndex(lua_State* L) noexcept {
  try {
    if (lua_type(L, 2) == LUA_TSTRING) {
      auto it = properties_.find(lua_tostring(L, 2));
      if (it != properties_.end()) {
        if (!it->second.Set) {
          PushError(L, name_ + "." + it->first + " cannot be assigned");
          return -1;
        }
        std::string err;
        if (it->second.Set(L, 3, err) < 0) {
          // No prefix here, as the setter built by LuaTable::AddProperty already puts the full
          // property name in front of err.
          PushError(L, err);
          return -1;
        }
        return 0;
      }
    }
    // lua_rawset raises an error for a nil or NaN key, so both are caught first. Only NaN differs
    // from itself.
    const bool badKey = lua_isnil(L, 2) ||
                        (lua_type(L, 2) == LUA_TNUMBER && lua_tonumber(L, 2) != lua_tonumber(L, 2));
    if (!lua_istable(L, 1) || badKey) {
      PushError(L, name_ + ": cannot store under that key");
      return -1;
    }
    // Leaves the value on top with its key below, as lua_rawset expects. The raw store keeps
    // __newindex from calling itself.
    lua_settop(L, 3);
    lua_rawset(L, 1);
    return 0;
  } catch (const std::exception& e) {
    PushError(L, name_ + ": " + e.what());
  } catch (...) {
    PushError(L, name_ + ": unknown C++ exception");
  }
  return -1;
}

int CallTrampoline(lua_State* L) {
  auto* overloads = static_cast<Overloads*>(lua_touserdata(L, lua_upvalueindex(1)));
  if (LuaState::From(L)->Run().Stopped) {
    return luaL_error(L, "script '%s' was stopped", LuaState::From(L)->Run().Script.c_str());
  }
  const int n = RunNative(L, [&] { return overloads->Invoke(L); });
  LuaState* state = LuaState::From(L);
  if (n < 0) {
    // Called for its effect alone, so that a wait requested before the failure is not left for a
    // later call to find.
    state->TakeYieldRequest();
    return RaiseWithPosition(L);
  }
  if (state->TakeYieldRequest()) {
    if (!lua_isyieldable(L)) {
      return luaL_error(L, "%s: cannot wait here (the script is not running as a coroutine)",
                        overloads->Name().c_str());
    }
    // The n results just pushed go to whoever resumed the coroutine.
    return lua_yield(L, n);
  }
  return n;
}

void PushTable(lua_State* L, const std::string& name) {
  if (name.empty()) {
    lua_pushglobaltable(L);
    return;
  }
  if (lua_getglobal(L, name.c_str()) == LUA_TTABLE) return;
  // Whatever else held the name, nil included, is dropped and replaced by a new table.
  lua_pop(L, 1);
  lua_newtable(L);
  // lua_setglobal pops one copy; the other stays for the caller.
  lua_pushvalue(L, -1);
  lua_setglobal(L, name.c_str());
}

void AttachTableMetatable(lua_State* L, TableInfo& info) {
  lua_newtable(L);
  lua_pushlightuserdata(L, &info);
  lua_pushcclosure(L, &TableIndexTrampoline, 1);
  lua_setfield(L, -2, "__index");
  lua_pushlightuserdata(L, &info);
  lua_pushcclosure(L, &TableNewIndexTrampoline, 1);
  lua_setfield(L, -2, "__newindex");
  lua_pushliteral(L, "bound table");
  // With this field set, getmetatable returns the string and setmetatable raises an error, so
  // scripts cannot unhook the properties.
  lua_setfield(L, -2, "__metatable");
  lua_setmetatable(L, -2);
}

}  // namespace lua_detail

LuaTable::LuaTable(LuaState& state, std::string name) : state_(state), name_(std::move(name)) {
  // The table exists from here on, even if nothing is ever bound to it.
  lua_detail::PushTable(state_.Raw(), name_);
  if (!name_.empty()) lua_detail::MarkBoundTable(state_.Raw(), -1, name_.c_str());
  lua_pop(state_.Raw(), 1);
}

}  // namespace engine
