#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Status.h"
#include "engine/script/LuaScope.h"

struct lua_State;

namespace engine {

namespace json {
class TypeInfo;
}

class LuaTable;

namespace lua_detail {
class Overloads;
class TableInfo;
struct Anchor;
}  // namespace lua_detail

struct LuaLimits {
  // Instructions one run (a RunString, one Resume, one callback) may execute. Pattern matching
  // pays for its steps out of the same budget.
  std::int64_t InstructionsPerRun = 50'000'000;
  // Memory the state may hold; allocations past it fail while Lua code runs, so one script
  // cannot take more than this from the process.
  std::size_t MemoryBytes = std::size_t{32} << 20;
  // A run also stops after InstructionsPerRun / InstructionsPerSecond seconds (at least one):
  // some single instructions cost far more than others (comparing or joining long strings), and
  // the clock bounds what the count cannot see. Ordinary scripts never come near it.
  std::int64_t InstructionsPerSecond = 5'000'000;
};

// One sandboxed Lua 5.4 state: base (no dofile/loadfile, text-only load, no __gc finalizers),
// string (no dump), table, math, utf8, coroutine. print goes to the developer log; math.random
// draws from engine::Random and math.randomseed does nothing. The string metatable is hidden
// from scripts, so ("x"):upper() means the same to every script. Scripts come from the content
// folder through Resources, never from the writable data folder.
class LuaState {
 public:
  explicit LuaState(LuaLimits limits = {});
  ~LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;

  lua_State* Raw() const { return L_; }

  // Runs a chunk of Lua text to its end. A failure (syntax, runtime, instruction limit) is
  // logged with the chunk name and line and returned; the state stays usable.
  Status RunString(std::string_view code, std::string_view chunkName,
                   LuaScope scope = LuaScope::Shared);
  // Runs the content script at a resource path ("Dialogue/游戏开始"), read through Resources
  // from the content folder. Content scripts of the game run with LuaScope::Own.
  Status RunResource(const std::string& resourcePath, LuaScope scope = LuaScope::Shared);

  // Loads a text chunk and leaves its function on top of L's stack (nothing pushed on failure).
  static Status LoadChunk(lua_State* L, std::string_view code, std::string_view chunkName);
  // Gives the chunk on top of L's stack the globals of that scope.
  static void ApplyScope(lua_State* L, LuaScope scope);

  // A global table of bound functions and properties, created on first use.
  LuaTable Table(const std::string& name);
  // The global environment itself, for plain global functions (step, click, ...).
  LuaTable Globals();

  // A named root for record references. The resolver is asked on every access and returns
  // nullptr once the record is gone.
  void RegisterRoot(const std::string& name, std::function<void*()> resolve,
                    const json::TypeInfo& type);
  void RemoveRoot(const std::string& name);

  // Records of this type are told apart in lists by a key field: a member name ("Id", "Name")
  // or a path into the record ("Equip.Id"), holding a string or an integer that is unique
  // within each list. A reference that Lua makes by indexing such a list then finds its record
  // by key at each access, so it follows the record when the list shifts and raises an error
  // once the record is gone. Without a key, such references name a place in the list.
  void SetListKey(const json::TypeInfo& element, std::string field);
  const std::string* ListKey(const json::TypeInfo& element) const;

  // Called by a bound C++ function: once it returns, the calling script suspends (its
  // coroutine yields) until LuaCoroutine::Resume is called. The values passed to Resume become
  // the results of the bound call.
  void YieldFromC() { yieldRequested_ = true; }

  void SetLimits(const LuaLimits& limits) { limits_ = limits; }
  const LuaLimits& Limits() const { return limits_; }

  // Global values as data, mainly for tests and the headless runner.
  Status SetGlobalJson(const std::string& name, const std::string& jsonText);
  std::string GetGlobalJson(const std::string& name);

  // The state that owns a Lua thread.
  static LuaState* From(lua_State* L);

  // ---- used by the binding layer ----
  struct Root {
    std::function<void*()> Resolve;
    const json::TypeInfo* Type = nullptr;
  };
  const Root* FindRoot(const std::string& name) const;
  // The thread a C++ callback should run Lua on: the running one, else the main thread.
  lua_State* CallThread() const { return current_ != nullptr ? current_ : L_; }
  // Calls the function below nargs arguments on L under the run budget; on failure the error
  // (with traceback) is logged and returned, and nothing is left on the stack.
  Status ProtectedCall(lua_State* L, int nargs, int nresults, std::string_view what);
  lua_detail::Overloads& OverloadsFor(const std::string& tableName, const std::string& name);
  lua_detail::TableInfo& TableInfoFor(const std::string& tableName);
  bool HasProperty(const std::string& tableName, const std::string& key) const;
  std::shared_ptr<lua_detail::Anchor> Anchor() const { return anchor_; }

  // The bookkeeping of one run: which script, how many instructions so far.
  struct RunContext {
    std::string Script;
    std::int64_t Instructions = 0;
    std::chrono::steady_clock::time_point Deadline;
    // Set once the run went over its budget of instructions (or of time, then OverTime too).
    bool Exceeded = false;
    bool OverTime = false;
    // Set when the script's owner went away mid-run: it must not go on.
    bool Stopped = false;
  };
  RunContext& Run() { return run_; }
  // The message of a run that failed for want of memory, naming the script.
  std::string OutOfMemory(std::string_view script, const std::string& message) const;
  // Collects garbage when the state is more than half full, before a run.
  void MakeRoom();
  bool TakeYieldRequest() {
    bool r = yieldRequested_;
    yieldRequested_ = false;
    return r;
  }
  // Set by the trampolines: which thread runs and whether the memory cap applies.
  lua_State* current_ = nullptr;
  bool enforceMemory_ = false;
  std::size_t memoryUsed_ = 0;

 private:
  static void* Allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize);
  void OpenSandbox();

  LuaLimits limits_;
  lua_State* L_ = nullptr;
  RunContext run_;
  bool yieldRequested_ = false;
  std::shared_ptr<lua_detail::Anchor> anchor_;
  std::unordered_map<std::string, Root> roots_;
  std::unordered_map<std::string, std::string> listKeys_;  // element type name -> key field
  std::unordered_map<std::string, std::unique_ptr<lua_detail::Overloads>> overloads_;
  std::unordered_map<std::string, std::unique_ptr<lua_detail::TableInfo>> tables_;
};

namespace lua_detail {
// Shared by everything that may outlive the state (callbacks, coroutines): State becomes
// nullptr when the state closes.
struct Anchor {
  LuaState* State = nullptr;
};

// Saves and restores the run bookkeeping around a nested run.
class RunScope {
 public:
  RunScope(LuaState& state, std::string_view script);
  ~RunScope();
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  LuaState& state_;
  LuaState::RunContext saved_;
  bool savedEnforce_;
};

// Writes a line to the developer log.
void LogLine(std::string_view line);

// Runs a C++ step of a C function bound into Lua with the memory cap lifted and the running
// thread recorded, so C++ callbacks run Lua on this thread. The step returns a result count,
// or -1 with its error message pushed; the caller then raises it, with no C++ object alive in
// its frame when lua_error (or lua_yield) jumps out of it.
// Raises the error message on top of L, prefixed with the script position that made the call.
int RaiseWithPosition(lua_State* L);

template <class Step>
int RunNative(lua_State* L, Step step) {
  LuaState* state = LuaState::From(L);
  const bool enforce = state->enforceMemory_;
  lua_State* const current = state->current_;
  state->enforceMemory_ = false;
  state->current_ = L;
  const int n = step();
  state->enforceMemory_ = enforce;
  state->current_ = current;
  return n;
}
}  // namespace lua_detail

}  // namespace engine
