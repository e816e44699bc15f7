/*
 * Keeps a Lua function in the registry under an integer reference and releases that reference only
 * while its state still exists.
 */
#include "engine/script/LuaFunction.h"

#include <lua.hpp>

#include "engine/script/LuaState.h"

namespace engine {

LuaFunction::LuaFunction(lua_State* L, int idx) : anchor_(LuaState::From(L)->Anchor()) {
  lua_pushvalue(L, idx);
  lua_Debug ar;
  lua_pushvalue(L, -1);
  // The '>' option pops the extra copy, leaving the first one for luaL_ref to take.
  if (lua_getinfo(L, ">S", &ar) != 0) {
    name_ = std::string(ar.short_src) + ":" + std::to_string(ar.linedefined);
  }
  ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

LuaFunction::~LuaFunction() {
  if (LuaState* state = State()) luaL_unref(state->Raw(), LUA_REGISTRYINDEX, ref_);
}

LuaState* LuaFunction::State() const {
  return anchor_->State;
}

void LuaFunction::Push(lua_State* L) const {
  lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
}

}  // namespace engine
