#include "engine/script/LuaState.h"

#include <lua.hpp>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/script/LuaBind.h"
#include "engine/script/LuaRef.h"
#include "engine/script/LuaValue.h"

namespace engine {
namespace {

// The hook fires every this many instructions; the budget is checked in these steps.
constexpr int kHookStep = 1000;

void CountHook(lua_State* L, lua_Debug*) {
  LuaState* state = LuaState::From(L);
  LuaState::RunContext& run = state->Run();
  run.Instructions += kHookStep;
  if (run.Stopped) luaL_error(L, "script '%s' was stopped", run.Script.c_str());
  if (run.Instructions > state->Limits().InstructionsPerRun) {
    run.Exceeded = true;
    luaL_error(L, "script '%s' was stopped: it ran over %I instructions", run.Script.c_str(),
               static_cast<lua_Integer>(state->Limits().InstructionsPerRun));
  }
}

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
  lua_detail::LogLine(std::string_view(s, len));
  return 0;
}

// load with the mode forced to text: a precompiled chunk is refused.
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
  } else {
    lua_call(L, 3, LUA_MULTRET);
  }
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

// Passes its arguments through, unless the run was stopped: then a pcall that caught the stop
// must not let the script go on.
int PassUnlessStopped(lua_State* L) {
  LuaState* state = LuaState::From(L);
  if (state->Run().Exceeded || state->Run().Stopped) {
    lua_pushfstring(L, "script '%s' was stopped", state->Run().Script.c_str());
    return lua_error(L);
  }
  return lua_gettop(L);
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

int EngineRandomSeed(lua_State* L) {
  if (lua_gettop(L) == 0) {
    Random::ReseedFromClock();
  } else {
    Random::Seed(static_cast<std::uint64_t>(luaL_checkinteger(L, 1)));
  }
  return 0;
}

int Traceback(lua_State* L) {
  const char* msg = lua_tostring(L, 1);
  if (msg == nullptr) {
    if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
      msg = lua_tostring(L, -1);
    } else {
      msg = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
  }
  luaL_traceback(L, L, msg, 1);
  return 1;
}

const char* kGuardChunk = R"(
local pass, pcall, xpcall, resume = ...
_G.pcall = function(...) return pass(pcall(...)) end
_G.xpcall = function(...) return pass(xpcall(...)) end
coroutine.resume = function(...) return pass(resume(...)) end
)";

}  // namespace

namespace lua_detail {

void LogLine(std::string_view line) {
  Log::Debug(std::string("lua: ").append(line));
}

int RaiseWithPosition(lua_State* L) {
  luaL_where(L, 1);
  lua_insert(L, -2);
  lua_concat(L, 2);
  return lua_error(L);
}

RunScope::RunScope(LuaState& state, std::string_view script)
    : state_(state), saved_(std::move(state.Run())), savedEnforce_(state.enforceMemory_) {
  state_.Run() = LuaState::RunContext{std::string(script), 0, false, false};
}

RunScope::~RunScope() {
  state_.Run() = std::move(saved_);
  state_.enforceMemory_ = savedEnforce_;
}

}  // namespace lua_detail

void* LuaState::Allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize) {
  auto* self = static_cast<LuaState*>(ud);
  std::size_t old = ptr != nullptr ? oldSize : 0;
  if (newSize == 0) {
    std::free(ptr);
    self->memoryUsed_ -= old;
    return nullptr;
  }
  if (newSize > old && self->enforceMemory_ &&
      self->memoryUsed_ - old + newSize > self->limits_.MemoryBytes) {
    return nullptr;
  }
  void* p = std::realloc(ptr, newSize);
  if (p == nullptr) return nullptr;
  self->memoryUsed_ = self->memoryUsed_ - old + newSize;
  return p;
}

LuaState::LuaState(LuaLimits limits)
    : limits_(limits), anchor_(std::make_shared<lua_detail::Anchor>()) {
  anchor_->State = this;
  L_ = lua_newstate(&LuaState::Allocate, this);
  if (L_ == nullptr) {
    std::cerr << "[lua] cannot create a Lua state\n";
    std::abort();
  }
  *static_cast<LuaState**>(lua_getextraspace(L_)) = this;
  lua_atpanic(L_, [](lua_State* L) -> int {
    std::cerr << "[lua] unprotected error: " << (lua_tostring(L, -1) ? lua_tostring(L, -1) : "?")
              << '\n';
    std::abort();
  });
  OpenSandbox();
  lua_sethook(L_, &CountHook, LUA_MASKCOUNT, kHookStep);
}

LuaState::~LuaState() {
  anchor_->State = nullptr;
  lua_close(L_);
}

LuaState* LuaState::From(lua_State* L) {
  return *static_cast<LuaState**>(lua_getextraspace(L));
}

void LuaState::OpenSandbox() {
  const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},       {LUA_COLIBNAME, luaopen_coroutine},
                           {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
                           {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const auto& lib : libs) {
    luaL_requiref(L_, lib.name, lib.func, 1);
    lua_pop(L_, 1);
  }
  lua_pushnil(L_);
  lua_setglobal(L_, "dofile");
  lua_pushnil(L_);
  lua_setglobal(L_, "loadfile");
  lua_getglobal(L_, "load");
  lua_pushcclosure(L_, &TextOnlyLoad, 1);
  lua_setglobal(L_, "load");
  lua_getglobal(L_, "collectgarbage");
  lua_pushcclosure(L_, &LimitedCollect, 1);
  lua_setglobal(L_, "collectgarbage");
  lua_pushcfunction(L_, &Print);
  lua_setglobal(L_, "print");
  lua_getglobal(L_, LUA_STRLIBNAME);
  lua_pushnil(L_);
  lua_setfield(L_, -2, "dump");
  lua_pop(L_, 1);

  // Scripts draw from the engine's one generator, so a seeded run repeats.
  lua_getglobal(L_, LUA_MATHLIBNAME);
  lua_pushcfunction(L_, &EngineRandom);
  lua_setfield(L_, -2, "random");
  lua_pushcfunction(L_, &EngineRandomSeed);
  lua_setfield(L_, -2, "randomseed");
  lua_pop(L_, 1);

  if (luaL_loadbufferx(L_, kGuardChunk, std::strlen(kGuardChunk), "=sandbox", "t") != LUA_OK) {
    std::cerr << "[lua] sandbox setup failed: " << lua_tostring(L_, -1) << '\n';
    std::abort();
  }
  lua_pushcfunction(L_, &PassUnlessStopped);
  lua_getglobal(L_, "pcall");
  lua_getglobal(L_, "xpcall");
  lua_getglobal(L_, LUA_COLIBNAME);
  lua_getfield(L_, -1, "resume");
  lua_remove(L_, -2);
  lua_call(L_, 4, 0);

  lua_detail::RegisterRefMetatable(L_);
}

Status LuaState::LoadChunk(lua_State* L, std::string_view code, std::string_view chunkName) {
  std::string name = "=";  // appended, not `"=" + std::string`: g++ 12 -O3 warns on that
  name += chunkName;
  if (luaL_loadbufferx(L, code.data(), code.size(), name.c_str(), "t") != LUA_OK) {
    std::string msg = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "cannot load";
    lua_pop(L, 1);
    lua_detail::LogLine("script error: " + msg);
    return Status::Fail(msg);
  }
  return Status::Ok();
}

Status LuaState::RunString(std::string_view code, std::string_view chunkName) {
  lua_State* L = CallThread();
  if (!lua_checkstack(L, 4)) return Status::Fail("Lua stack exhausted");
  Status loaded = LoadChunk(L, code, chunkName);
  if (!loaded) return loaded;
  return ProtectedCall(L, 0, 0, chunkName);
}

Status LuaState::ProtectedCall(lua_State* L, int nargs, int nresults, std::string_view what) {
  lua_detail::RunScope scope(*this, what);
  int base = lua_gettop(L) - nargs;
  lua_pushcfunction(L, &Traceback);
  lua_insert(L, base);
  lua_State* savedCurrent = current_;
  current_ = L;
  enforceMemory_ = true;
  int rc = lua_pcall(L, nargs, nresults, base);
  enforceMemory_ = false;
  current_ = savedCurrent;
  if (rc != LUA_OK) {
    std::string msg = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "unknown error";
    lua_settop(L, base - 1);
    lua_detail::LogLine("script error: " + msg);
    return Status::Fail(msg);
  }
  lua_remove(L, base);
  return Status::Ok();
}

LuaTable LuaState::Table(const std::string& name) {
  return LuaTable(*this, name);
}
LuaTable LuaState::Globals() {
  return LuaTable(*this, std::string());
}

void LuaState::RegisterRoot(const std::string& name, std::function<void*()> resolve,
                            const json::TypeInfo& type) {
  roots_[name] = Root{std::move(resolve), &type};
}

void LuaState::RemoveRoot(const std::string& name) {
  roots_.erase(name);
}

const LuaState::Root* LuaState::FindRoot(const std::string& name) const {
  auto it = roots_.find(name);
  return it == roots_.end() ? nullptr : &it->second;
}

lua_detail::Overloads& LuaState::OverloadsFor(const std::string& tableName,
                                              const std::string& name) {
  std::string full = tableName.empty() ? name : tableName + "." + name;
  auto it = overloads_.find(full);
  if (it != overloads_.end()) return *it->second;
  auto owned = std::make_unique<lua_detail::Overloads>(full);
  lua_detail::Overloads& ov = *owned;
  overloads_.emplace(full, std::move(owned));
  lua_detail::PushTable(L_, tableName);
  lua_pushlstring(L_, name.data(), name.size());
  lua_pushlightuserdata(L_, &ov);
  lua_pushcclosure(L_, &lua_detail::CallTrampoline, 1);
  lua_rawset(L_, -3);
  lua_pop(L_, 1);
  return ov;
}

lua_detail::TableInfo& LuaState::TableInfoFor(const std::string& tableName) {
  auto it = tables_.find(tableName);
  if (it != tables_.end()) return *it->second;
  auto owned = std::make_unique<lua_detail::TableInfo>(tableName);
  lua_detail::TableInfo& info = *owned;
  tables_.emplace(tableName, std::move(owned));
  lua_detail::PushTable(L_, tableName);
  lua_detail::AttachTableMetatable(L_, info);
  lua_pop(L_, 1);
  return info;
}

Status LuaState::SetGlobalJson(const std::string& name, const std::string& jsonText) {
  nlohmann::json value = nlohmann::json::parse(jsonText, nullptr, false);
  if (value.is_discarded()) return Status::Fail("not valid JSON: " + jsonText);
  LuaPushJson(L_, value);
  lua_setglobal(L_, name.c_str());
  return Status::Ok();
}

std::string LuaState::GetGlobalJson(const std::string& name) {
  lua_getglobal(L_, name.c_str());
  nlohmann::json value;
  Status s = LuaToJson(L_, -1, value);
  lua_pop(L_, 1);
  return s ? value.dump() : std::string("null");
}

}  // namespace engine
