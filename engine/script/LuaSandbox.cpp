#include "engine/script/LuaSandbox.h"

#include <lua.hpp>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <string_view>

#include "engine/base/Random.h"
#include "engine/script/LuaState.h"

namespace engine::lua_detail {
namespace {

// Registry entries.
constexpr const char* kPristine = "engine.pristine";  // library name -> copy no script reaches
constexpr const char* kBound = "engine.bound";        // bound table -> its name
constexpr const char* kRawLoad = "engine.load";       // the library's own load
constexpr const char* kEnvironmentMeta = "engine.environment";

const char* const kLibraries[] = {LUA_STRLIBNAME, LUA_TABLIBNAME, LUA_MATHLIBNAME, LUA_UTF8LIBNAME,
                                  LUA_COLIBNAME};

int Print(lua_State* L) {
  int n = lua_gettop(L);
  luaL_Buffer b;
  luaL_buffinit(L, &b);
  for (int i = 1; i <= n; ++i) {
    if (i > 1) luaL_addchar(&b, '\t');
    luaL_tolstring(L, i, nullptr);
    luaL_addvalue(&b);
  }
  luaL_pushresult(&b);
  std::size_t len = 0;
  const char* s = lua_tolstring(L, -1, &len);
  LogLine(std::string_view(s, len));
  return 0;
}

bool RunIsOver(lua_State* L) {
  const LuaState::RunContext& run = LuaState::From(L)->Run();
  return run.Exceeded || run.Stopped;
}

int RaiseRunIsOver(lua_State* L) {
  lua_pushfstring(L, "script '%s' was stopped", LuaState::From(L)->Run().Script.c_str());
  return lua_error(L);
}

// load with the mode forced to text: a precompiled chunk is refused. Upvalue 1 is the library's
// load; upvalue 2, when there, the environment a chunk gets unless the call names one, so that
// a script's load cannot reach the shared globals. load catches what its reader function raises,
// the stop of a run included: the stop goes on from here.
int TextOnlyLoad(lua_State* L) {
  int n = lua_gettop(L);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushvalue(L, 1);
  if (n >= 2) {
    lua_pushvalue(L, 2);
  } else {
    lua_pushnil(L);
  }
  lua_pushliteral(L, "t");
  if (n >= 4) {
    lua_pushvalue(L, 4);
    lua_call(L, 4, LUA_MULTRET);
  } else if (!lua_isnone(L, lua_upvalueindex(2))) {
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_call(L, 4, LUA_MULTRET);
  } else {
    lua_call(L, 3, LUA_MULTRET);
  }
  if (RunIsOver(L)) return RaiseRunIsOver(L);
  return lua_gettop(L) - n;
}

// collectgarbage without the options that change how the collector runs.
int LimitedCollect(lua_State* L) {
  const char* opt = luaL_optstring(L, 1, "collect");
  std::string_view o(opt);
  if (o != "collect" && o != "count" && o != "step" && o != "isrunning") {
    return luaL_error(L, "collectgarbage('%s') is not available to scripts", opt);
  }
  int n = lua_gettop(L);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, n, LUA_MULTRET);
  return lua_gettop(L);
}

// setmetatable without finalizers: Lua runs a __gc with the instruction hook switched off, so a
// finalizer that never returns could not be stopped.
int GuardedSetMetatable(lua_State* L) {
  const int t = lua_type(L, 2);
  luaL_checktype(L, 1, LUA_TTABLE);
  luaL_argexpected(L, t == LUA_TNIL || t == LUA_TTABLE, 2, "nil or table");
  if (t == LUA_TTABLE) {
    lua_pushliteral(L, "__gc");
    if (lua_rawget(L, 2) != LUA_TNIL) {
      return luaL_error(L, "finalizers (__gc) are not available to scripts");
    }
    lua_pop(L, 1);
  }
  if (luaL_getmetafield(L, 1, "__metatable") != LUA_TNIL) {
    return luaL_error(L, "cannot change a protected metatable");
  }
  lua_settop(L, 2);
  lua_setmetatable(L, 1);
  return 1;
}

// string.rep of nothing loops its count without making anything; its result is known at once.
// Upvalue 1 is the library's rep.
int GuardedRep(lua_State* L) {
  std::size_t l = 0;
  std::size_t lsep = 0;
  luaL_checklstring(L, 1, &l);
  const lua_Integer n = luaL_checkinteger(L, 2);
  luaL_optlstring(L, 3, "", &lsep);
  if (n > 0 && l == 0 && lsep == 0) {
    lua_pushliteral(L, "");
    return 1;
  }
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 1);
  return 1;
}

// table.move loops over its range in C whether there is anything to move or not: the range is
// paid for first. Upvalue 1 is the library's move.
int GuardedMove(lua_State* L) {
  const lua_Integer f = luaL_checkinteger(L, 2);
  const lua_Integer e = luaL_checkinteger(L, 3);
  if (e >= f) {
    // The count, without overflow: at most the whole budget.
    const lua_Integer limit = std::numeric_limits<lua_Integer>::max() / 2;
    const lua_Integer count = (f < 0 && e > f + limit) || e - f > limit ? limit : e - f + 1;
    if (!SpendInstructions(L, count)) return RaiseStopped(L);
  }
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

// Passes its arguments through, unless the run was stopped: then a pcall (or anything else that
// catches errors) that caught the stop must not let the script go on.
int PassUnlessStopped(lua_State* L) {
  if (RunIsOver(L)) return RaiseRunIsOver(L);
  return lua_gettop(L);
}

// The message handler of an xpcall, guarded. When the run is over, the handler is not called:
// Lua calls a handler for an error raised by the instruction hook with the hook switched off, so
// a handler that never returned would never be stopped.
int GuardedHandler(lua_State* L) {
  lua_settop(L, 1);
  if (RunIsOver(L)) return 1;
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, 1, 1);
  return 1;
}

int GuardHandler(lua_State* L) {
  lua_settop(L, 1);
  if (lua_type(L, 1) != LUA_TFUNCTION) return 1;  // xpcall itself refuses it
  lua_pushcclosure(L, &GuardedHandler, 1);
  return 1;
}

// math.random with Lua's meaning: () a float in [0, 1), (m) an integer in [1, m], (m, n) an
// integer in [m, n].
int EngineRandom(lua_State* L) {
  const int n = lua_gettop(L);
  if (n == 0) {
    lua_pushnumber(L, static_cast<lua_Number>(Random::Next()) / 4294967296.0);
    return 1;
  }
  lua_Integer lo = 1;
  lua_Integer hi = 0;
  if (n == 1) {
    hi = luaL_checkinteger(L, 1);
  } else {
    lo = luaL_checkinteger(L, 1);
    hi = luaL_checkinteger(L, 2);
  }
  luaL_argcheck(L, lo <= hi, n, "interval is empty");
  constexpr lua_Integer kMin = std::numeric_limits<int>::min();
  constexpr lua_Integer kMax = std::numeric_limits<int>::max() - 1;
  luaL_argcheck(L, lo >= kMin && hi <= kMax, n, "interval is too large");
  lua_pushinteger(L, Random::Range(static_cast<int>(lo), static_cast<int>(hi) + 1));
  return 1;
}

// Scripts draw from the game's one generator; reseeding it would change what the game draws
// next (and undo a seeded run), so a script's math.randomseed changes nothing.
int IgnoreRandomSeed(lua_State*) {
  return 0;
}

const char* kGuardChunk = R"(
local pass, pcall, xpcall, resume, guard = ...
_G.pcall = function(...) return pass(pcall(...)) end
_G.xpcall = function(f, handler, ...) return pass(xpcall(f, guard(handler), ...)) end
coroutine.resume = function(...) return pass(resume(...)) end
)";

// Pushes a shallow copy of the table at idx.
void PushCopy(lua_State* L, int idx) {
  idx = lua_absindex(L, idx);
  lua_newtable(L);
  lua_pushnil(L);
  while (lua_next(L, idx) != 0) {
    lua_pushvalue(L, -2);
    lua_insert(L, -2);
    lua_rawset(L, -4);
  }
}

// A bound table's field written from a script with its own environment: a bound function
// cannot be replaced, a property goes through its setter, anything else stays in the script's
// view. Upvalues: the bound table and its name.
int ViewNewIndex(lua_State* L) {
  lua_settop(L, 3);
  lua_pushvalue(L, 2);
  const int bound = lua_rawget(L, lua_upvalueindex(1));
  lua_pop(L, 1);
  if (lua_type(L, 2) == LUA_TSTRING) {
    if (bound == LUA_TFUNCTION) {
      return luaL_error(L, "%s.%s cannot be assigned", lua_tostring(L, lua_upvalueindex(2)),
                        lua_tostring(L, 2));
    }
    const LuaState* state = LuaState::From(L);
    if (bound == LUA_TNIL &&
        state->HasProperty(lua_tostring(L, lua_upvalueindex(2)), lua_tostring(L, 2))) {
      lua_pushvalue(L, lua_upvalueindex(1));
      lua_insert(L, 2);
      lua_settable(L, 2);  // through the bound table's own __newindex
      return 0;
    }
  }
  lua_rawset(L, 1);
  return 0;
}

// Pushes a script's view of the bound table at idx named by the string at nameIdx.
void PushBoundView(lua_State* L, int idx, int nameIdx) {
  idx = lua_absindex(L, idx);
  nameIdx = lua_absindex(L, nameIdx);
  lua_newtable(L);
  lua_createtable(L, 0, 3);
  lua_pushvalue(L, idx);
  lua_setfield(L, -2, "__index");
  lua_pushvalue(L, idx);
  lua_pushvalue(L, nameIdx);
  lua_pushcclosure(L, &ViewNewIndex, 2);
  lua_setfield(L, -2, "__newindex");
  lua_pushliteral(L, "bound table");
  lua_setfield(L, -2, "__metatable");
  lua_setmetatable(L, -2);
}

// A global read in a script's own environment, on a miss: a library comes as a copy of its
// pristine self, a bound table as a view, anything else as the shared global. Copies and views
// are kept in the environment, so the script sees its own changes.
int EnvironmentIndex(lua_State* L) {
  lua_settop(L, 2);
  if (lua_type(L, 2) == LUA_TSTRING) {
    lua_getfield(L, LUA_REGISTRYINDEX, kPristine);
    lua_pushvalue(L, 2);
    if (lua_rawget(L, -2) == LUA_TTABLE) {
      PushCopy(L, -1);
      lua_pushvalue(L, 2);
      lua_pushvalue(L, -2);
      lua_rawset(L, 1);
      return 1;
    }
    lua_pop(L, 2);
  }
  lua_pushglobaltable(L);
  lua_pushvalue(L, 2);
  if (lua_rawget(L, -2) != LUA_TTABLE) return 1;
  lua_getfield(L, LUA_REGISTRYINDEX, kBound);
  lua_pushvalue(L, -2);
  if (lua_rawget(L, -2) != LUA_TSTRING) {
    lua_pop(L, 2);
    return 1;
  }
  PushBoundView(L, -3, -1);
  lua_pushvalue(L, 2);
  lua_pushvalue(L, -2);
  lua_rawset(L, 1);
  return 1;
}

void Abort(lua_State* L, const char* what) {
  std::cerr << "[lua] sandbox setup failed: " << what << ": "
            << (lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "?") << '\n';
  std::abort();
}

}  // namespace

bool SpendInstructions(lua_State* L, std::int64_t n) {
  LuaState* state = LuaState::From(L);
  LuaState::RunContext& run = state->Run();
  run.Instructions += n;
  if (run.Stopped) return false;
  if (run.Instructions > state->Limits().InstructionsPerRun) {
    run.Exceeded = true;
    return false;
  }
  if (std::chrono::steady_clock::now() > run.Deadline) {
    run.Exceeded = true;
    run.OverTime = true;
    return false;
  }
  return true;
}

int RaiseStopped(lua_State* L) {
  LuaState* state = LuaState::From(L);
  const LuaState::RunContext& run = state->Run();
  if (run.Stopped) return luaL_error(L, "script '%s' was stopped", run.Script.c_str());
  if (run.OverTime) {
    return luaL_error(L, "script '%s' was stopped: it ran too long", run.Script.c_str());
  }
  return luaL_error(L, "script '%s' was stopped: it ran over %I instructions", run.Script.c_str(),
                    static_cast<lua_Integer>(state->Limits().InstructionsPerRun));
}

void OpenSandbox(lua_State* L) {
  const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},       {LUA_COLIBNAME, luaopen_coroutine},
                           {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
                           {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const auto& lib : libs) {
    luaL_requiref(L, lib.name, lib.func, 1);
    lua_pop(L, 1);
  }
  lua_pushnil(L);
  lua_setglobal(L, "dofile");
  lua_pushnil(L);
  lua_setglobal(L, "loadfile");
  lua_getglobal(L, "load");
  lua_pushvalue(L, -1);
  lua_setfield(L, LUA_REGISTRYINDEX, kRawLoad);
  lua_pushcclosure(L, &TextOnlyLoad, 1);
  lua_setglobal(L, "load");
  lua_getglobal(L, "collectgarbage");
  lua_pushcclosure(L, &LimitedCollect, 1);
  lua_setglobal(L, "collectgarbage");
  lua_pushcfunction(L, &Print);
  lua_setglobal(L, "print");
  lua_pushcfunction(L, &GuardedSetMetatable);
  lua_setglobal(L, "setmetatable");

  lua_getglobal(L, LUA_STRLIBNAME);
  lua_pushnil(L);
  lua_setfield(L, -2, "dump");
  InstallPatternFunctions(L, -1);
  lua_getfield(L, -1, "rep");
  lua_pushcclosure(L, &GuardedRep, 1);
  lua_setfield(L, -2, "rep");
  lua_pop(L, 1);
  lua_getglobal(L, LUA_TABLIBNAME);
  lua_getfield(L, -1, "move");
  lua_pushcclosure(L, &GuardedMove, 1);
  lua_setfield(L, -2, "move");
  lua_pop(L, 1);

  // Scripts draw from the engine's one generator, so a seeded run repeats.
  lua_getglobal(L, LUA_MATHLIBNAME);
  lua_pushcfunction(L, &EngineRandom);
  lua_setfield(L, -2, "random");
  lua_pushcfunction(L, &IgnoreRandomSeed);
  lua_setfield(L, -2, "randomseed");
  lua_pop(L, 1);

  if (luaL_loadbufferx(L, kGuardChunk, std::strlen(kGuardChunk), "=sandbox", "t") != LUA_OK) {
    Abort(L, "guards");
  }
  lua_pushcfunction(L, &PassUnlessStopped);
  lua_getglobal(L, "pcall");
  lua_getglobal(L, "xpcall");
  lua_getglobal(L, LUA_COLIBNAME);
  lua_getfield(L, -1, "resume");
  lua_remove(L, -2);
  lua_pushcfunction(L, &GuardHandler);
  if (lua_pcall(L, 5, 0, 0) != LUA_OK) Abort(L, "guards");

  // Untouched copies of the libraries, for scripts' own environments and for string methods:
  // ("x"):upper() must mean the same to every script, whatever one of them does to `string`.
  lua_newtable(L);
  for (const char* name : kLibraries) {
    lua_getglobal(L, name);
    PushCopy(L, -1);
    lua_setfield(L, -3, name);
    lua_pop(L, 1);
  }
  lua_pushliteral(L, "");
  lua_getmetatable(L, -1);
  lua_getfield(L, -3, LUA_STRLIBNAME);
  lua_setfield(L, -2, "__index");
  lua_pushliteral(L, "string");
  lua_setfield(L, -2, "__metatable");
  lua_pop(L, 2);
  lua_setfield(L, LUA_REGISTRYINDEX, kPristine);

  lua_newtable(L);
  lua_setfield(L, LUA_REGISTRYINDEX, kBound);

  luaL_newmetatable(L, kEnvironmentMeta);
  lua_pushcfunction(L, &EnvironmentIndex);
  lua_setfield(L, -2, "__index");
  lua_pushboolean(L, 0);
  lua_setfield(L, -2, "__metatable");
  lua_pop(L, 1);
}

void PushOwnEnvironment(lua_State* L) {
  lua_createtable(L, 0, 4);
  lua_pushvalue(L, -1);
  lua_setfield(L, -2, LUA_GNAME);
  lua_getfield(L, LUA_REGISTRYINDEX, kRawLoad);
  lua_pushvalue(L, -2);
  lua_pushcclosure(L, &TextOnlyLoad, 2);
  lua_setfield(L, -2, "load");
  luaL_setmetatable(L, kEnvironmentMeta);
}

void MarkBoundTable(lua_State* L, int idx, const char* name) {
  idx = lua_absindex(L, idx);
  lua_getfield(L, LUA_REGISTRYINDEX, kBound);
  lua_pushvalue(L, idx);
  lua_pushstring(L, name);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

}  // namespace engine::lua_detail
