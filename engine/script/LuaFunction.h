#pragma once

#include <memory>
#include <string>

struct lua_State;

namespace engine {

class LuaState;
namespace lua_detail {
struct Anchor;
}

// A Lua function held from C++, kept alive in the registry. It may outlive its state: then
// State() is nullptr and nothing can be called.
class LuaFunction {
 public:
  // Keeps the function at idx of L.
  LuaFunction(lua_State* L, int idx);
  ~LuaFunction();
  LuaFunction(const LuaFunction&) = delete;
  LuaFunction& operator=(const LuaFunction&) = delete;

  LuaState* State() const;
  // Pushes the function onto L (a thread of the same state).
  void Push(lua_State* L) const;
  // Where it was defined ("Dialogue/x:12"), for messages.
  const std::string& Name() const { return name_; }

 private:
  std::shared_ptr<lua_detail::Anchor> anchor_;
  int ref_ = 0;
  std::string name_;
};

}  // namespace engine
