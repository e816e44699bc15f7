/*
 * Runs a script on its own Lua thread, so that it can suspend and be continued later. Both
 * constructors anchor a new thread in the registry and prepare it for the first Resume, or mark
 * the object finished with an error. Resume pushes the given values, runs the thread until it
 * yields, returns or fails, and turns the outcome into a Status. The shared anchor tells whether
 * the state still exists, and the shared guard tells Resume whether this object was destroyed
 * during the run.
 */
#include "engine/script/LuaCoroutine.h"

#include <lua.hpp>

#include <nlohmann/json.hpp>

#include "engine/script/LuaFunction.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"

namespace engine {

void LuaCoroutine::Anchor(LuaState& state) {
  anchor_ = state.Anchor();
  lua_State* L = state.Raw();
  thread_ = lua_newthread(L);
  // luaL_ref pops the thread off the state's stack; the registry reference then keeps it from
  // being collected.
  ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

LuaCoroutine::LuaCoroutine(LuaState& state, std::string_view code, std::string_view chunkName,
                           LuaScope scope)
    : name_(chunkName) {
  Anchor(state);
  Status loaded = LuaState::LoadChunk(thread_, code, chunkName);
  if (!loaded) {
    Fail(loaded.Error());
    return;
  }
  LuaState::ApplyScope(thread_, scope);
}

LuaCoroutine::LuaCoroutine(LuaState& state, const LuaFunction& function, std::string_view name)
    : name_(name) {
  Anchor(state);
  // A reference indexes one state's registry, so the same number would fetch an unrelated value in
  // another state.
  if (function.State() != &state) {
    Fail("the function belongs to another script state");
    return;
  }
  function.Push(thread_);
}

LuaCoroutine::~LuaCoroutine() {
  guard_->Destroyed = true;
  // While running, the thread must stay anchored; Resume releases it on its way out.
  if (running_) {
    if (LuaState* state = anchor_->State) state->Run().Stopped = true;
    return;
  }
  if (LuaState* state = anchor_->State) luaL_unref(state->Raw(), LUA_REGISTRYINDEX, ref_);
}

void LuaCoroutine::Fail(std::string message) {
  finished_ = true;
  error_ = std::move(message);
}

// Without a default argument: a default {} would need the whole JSON type in the header.
Status LuaCoroutine::Resume() {
  return Resume(std::vector<nlohmann::json>{});
}

Status LuaCoroutine::Resume(const std::vector<nlohmann::json>& values) {
  LuaState* state = anchor_->State;
  if (state == nullptr) return Status::Fail(name_ + ": its script state has closed");
  if (finished_) {
    return Status::Fail(error_.empty() ? name_ + ": the script has already finished" : error_);
  }
  if (running_) return Status::Fail(name_ + ": the script is already running");
  if (!lua_checkstack(thread_, static_cast<int>(values.size()) + 4)) {
    return Status::Fail(name_ + ": too many values to resume with");
  }
  for (const auto& v : values)
    LuaPushJson(thread_, v);

  lua_State* from = state->CallThread();
  int nresults = 0;
  int rc = LUA_OK;
  // Local copies, since a bound call inside lua_resume may delete this object and its members with
  // it.
  const std::shared_ptr<Guard> guard = guard_;
  lua_State* const thread = thread_;
  const int ref = ref_;
  {
    lua_detail::RunScope scope(*state, name_);
    lua_State* savedCurrent = state->current_;
    state->current_ = thread_;
    state->enforceMemory_ = true;
    running_ = true;
    rc = lua_resume(thread, from, static_cast<int>(values.size()), &nresults);
    state->enforceMemory_ = false;
    state->current_ = savedCurrent;
    if (guard->Destroyed) {
      // Destroyed from inside the run: abandon the thread; touch no member.
      luaL_unref(state->Raw(), LUA_REGISTRYINDEX, ref);
      return Status::Fail("the script was stopped while it ran");
    }
    running_ = false;
  }
  if (rc == LUA_YIELD || rc == LUA_OK) {
    // Yielded or returned values are dropped, so they don't mix with what the next Resume pushes.
    lua_pop(thread_, nresults);
    if (rc == LUA_OK) finished_ = true;
    return Status::Ok();
  }
  const char* msg = lua_tostring(thread_, -1);
  std::string message = msg != nullptr ? msg : "(error object is not a string)";
  if (rc == LUA_ERRMEM) message = state->OutOfMemory(name_, message);
  // The traceback has to be taken before the thread is closed below, because closing unwinds the
  // call frames it reads.
  luaL_traceback(from, thread_, message.c_str(), 0);
  std::string full = lua_tostring(from, -1) != nullptr ? lua_tostring(from, -1) : message;
  lua_pop(from, 1);
#if LUA_VERSION_RELEASE_NUM >= 50406
  lua_closethread(thread_, from);
#else
  lua_resetthread(thread_);
#endif
  lua_detail::LogLine("script error: " + full);
  Fail(full);
  return Status::Fail(full);
}

}  // namespace engine
