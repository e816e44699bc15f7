/*
 * Owns one Lua interpreter and runs chunks in it under an instruction budget, a deadline and a
 * memory limit. RunString compiles a chunk and may give it its own environment; ProtectedCall then
 * opens a RunScope, turns the memory limit on and makes the call. While the script executes, the
 * count hook charges the current run, and errors come back as a Status. The rest keeps the roots,
 * list keys, overload sets and property tables that bindings look up; the last two get their Lua
 * side on first use.
 */
#include "engine/script/LuaState.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/json/TypeInfo.h"
#include "engine/script/LuaBind.h"
#include "engine/script/LuaRef.h"
#include "engine/script/LuaSandbox.h"
#include "engine/script/LuaValue.h"

namespace engine {
namespace {

// The hook fires every this many instructions; the budget is checked in these steps.
constexpr int kHookStep = 1000;

// The budget can be overshot by up to one step: with a limit of 2500, the calls bring the count to
// 1000, 2000 and 3000, and the third raises the error.
void CountHook(lua_State* L, lua_Debug*) {
  if (!lua_detail::SpendInstructions(L, kHookStep)) lua_detail::RaiseStopped(L);
}

// Message handler for ProtectedCall. It runs before the stack unwinds, so the traceback still
// shows the frames that failed; level 1 leaves out the handler itself.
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

}  // namespace

namespace lua_detail {

void LogLine(std::string_view line) {
  Log::Debug(std::string("lua: ").append(line));
}

// Expects the message on top of the stack. Level 1 is the caller of the running C function, so the
// position names the script line that made the call.
int RaiseWithPosition(lua_State* L) {
  luaL_where(L, 1);
  lua_insert(L, -2);
  lua_concat(L, 2);
  return lua_error(L);
}

// Moves the outer run's context aside, so a nested run starts with its own count and deadline.
RunScope::RunScope(LuaState& state, std::string_view script)
    : state_(state), saved_(std::move(state.Run())), savedEnforce_(state.enforceMemory_) {
  LuaState::RunContext& run = state_.Run();
  run = LuaState::RunContext{};
  run.Script = std::string(script);
  const LuaLimits& limits = state_.Limits();
  // The time allowed is what the budget needs at the expected speed, but at least one second:
  // 50,000,000 instructions at 10,000,000 per second give 5 s, 2,000,000 give 1 s. The cap of 1e6
  // seconds keeps the conversion to clock ticks from overflowing.
  const double seconds = std::max(
      1.0, static_cast<double>(limits.InstructionsPerRun) /
               static_cast<double>(std::max<std::int64_t>(1, limits.InstructionsPerSecond)));
  run.Deadline = std::chrono::steady_clock::now() +
                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                     std::chrono::duration<double>(std::min(seconds, 1e6)));
  state_.MakeRoom();
}

RunScope::~RunScope() {
  state_.Run() = std::move(saved_);
  state_.enforceMemory_ = savedEnforce_;
}

}  // namespace lua_detail

void* LuaState::Allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize) {
  auto* self = static_cast<LuaState*>(ud);
  // For a new block Lua passes a type tag in oldSize, not a size, so it must not enter the count.
  std::size_t old = ptr != nullptr ? oldSize : 0;
  if (newSize == 0) {
    std::free(ptr);
    self->memoryUsed_ -= old;
    return nullptr;
  }
  // Only growth can be refused, as Lua relies on shrinking to succeed. On nullptr the old block
  // and the count stay as they were.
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
  // Threads created from this state inherit the hook, so instructions run inside coroutines are
  // charged too.
  lua_sethook(L_, &CountHook, LUA_MASKCOUNT, kHookStep);
}

LuaState::~LuaState() {
  // Cleared before lua_close, so that finalizers run by the close already find the state gone
  // through the anchor.
  anchor_->State = nullptr;
  lua_close(L_);
}

// Works from a coroutine's thread as well: Lua copies the main thread's extra space into each new
// thread.
LuaState* LuaState::From(lua_State* L) {
  return *static_cast<LuaState**>(lua_getextraspace(L));
}

void LuaState::OpenSandbox() {
  lua_detail::OpenSandbox(L_);
  lua_detail::RegisterRefMetatable(L_);
}

// Leaves the compiled function on the stack on success and nothing on failure. The "=" makes Lua
// show the chunk name as it stands in messages, and "t" refuses precompiled chunks.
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

// Needs the freshly loaded chunk on top of the stack. A Shared chunk keeps the global table that
// loading gave it.
void LuaState::ApplyScope(lua_State* L, LuaScope scope) {
  if (scope != LuaScope::Own) return;
  lua_detail::PushOwnEnvironment(L);
  lua_setupvalue(L, -2, 1);  // a main chunk's one upvalue is its _ENV
}

Status LuaState::RunString(std::string_view code, std::string_view chunkName, LuaScope scope) {
  lua_State* L = CallThread();
  if (!lua_checkstack(L, 4)) return Status::Fail("Lua stack exhausted");
  Status loaded = LoadChunk(L, code, chunkName);
  if (!loaded) return loaded;
  ApplyScope(L, scope);
  return ProtectedCall(L, 0, 0, chunkName);
}

Status LuaState::ProtectedCall(lua_State* L, int nargs, int nresults, std::string_view what) {
  lua_detail::RunScope scope(*this, what);
  // Index of the function, where the handler goes. With the function at 5 and two arguments, the
  // top is 7 and base is 5; the function then moves to 6. A failure cuts the stack back to 4, a
  // success drops only the handler and leaves the results.
  int base = lua_gettop(L) - nargs;
  lua_pushcfunction(L, &Traceback);
  lua_insert(L, base);
  lua_State* savedCurrent = current_;
  current_ = L;
  enforceMemory_ = true;
  int rc = lua_pcall(L, nargs, nresults, base);
  // Off while the error text is built; RunScope's destructor then restores the outer run's
  // setting, so a nested call does not lift its caller's limit.
  enforceMemory_ = false;
  current_ = savedCurrent;
  if (rc != LUA_OK) {
    std::string msg = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "unknown error";
    if (rc == LUA_ERRMEM) msg = OutOfMemory(what, msg);
    lua_settop(L, base - 1);
    lua_detail::LogLine("script error: " + msg);
    return Status::Fail(msg);
  }
  lua_remove(L, base);
  return Status::Ok();
}

// The shift rounds down to whole megabytes: a limit of 1.5 MB reads as 1 MB.
std::string LuaState::OutOfMemory(std::string_view script, const std::string& message) const {
  return "script '" + std::string(script) + "' ran out of memory (it may use " +
         std::to_string(limits_.MemoryBytes >> 20) + " MB): " + message;
}

void LuaState::MakeRoom() {
  // Lua collects before it gives up on an allocation, but a string buffer grows through the
  // allocator directly; a run that starts with the state half full of garbage starts clean.
  if (memoryUsed_ > limits_.MemoryBytes / 2) lua_gc(L_, LUA_GCCOLLECT);
}

LuaTable LuaState::Table(const std::string& name) {
  return LuaTable(*this, name);
}
LuaTable LuaState::Globals() {
  return LuaTable(*this, std::string());
}

// Stores the resolver without calling it; a second registration under the name replaces the first.
// The type is kept by address and must outlive the root.
void LuaState::RegisterRoot(const std::string& name, std::function<void*()> resolve,
                            const json::TypeInfo& type) {
  roots_[name] = Root{std::move(resolve), &type};
}

void LuaState::RemoveRoot(const std::string& name) {
  roots_.erase(name);
}

// Keys are filed under the element type's name, so a later call for the same name replaces the
// field.
void LuaState::SetListKey(const json::TypeInfo& element, std::string field) {
  listKeys_[std::string(element.Name())] = std::move(field);
}

const std::string* LuaState::ListKey(const json::TypeInfo& element) const {
  if (listKeys_.empty()) return nullptr;
  auto it = listKeys_.find(std::string(element.Name()));
  return it == listKeys_.end() ? nullptr : &it->second;
}

bool LuaState::HasProperty(const std::string& tableName, const std::string& key) const {
  auto it = tables_.find(tableName);
  return it != tables_.end() && it->second->Has(key);
}

const LuaState::Root* LuaState::FindRoot(const std::string& name) const {
  auto it = roots_.find(name);
  return it == roots_.end() ? nullptr : &it->second;
}

// The first call for a name creates the set and puts a trampoline into the Lua table; later calls
// return the same set, so overloads gather behind one function.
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
  // The closure holds the bare address, so the set lives on the heap and its entry must stay in
  // overloads_ while Lua can call it.
  lua_pushlightuserdata(L_, &ov);
  lua_pushcclosure(L_, &lua_detail::CallTrampoline, 1);
  lua_rawset(L_, -3);
  lua_pop(L_, 1);
  return ov;
}

// Attaches the metatable once, when the entry is created.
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

// Parsing reports errors through a discarded value instead of throwing, and the global is then
// left unchanged.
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
  // A value that cannot be converted reads the same as a JSON null.
  return s ? value.dump() : std::string("null");
}

}  // namespace engine
