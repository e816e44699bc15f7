#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"
#include "engine/script/LuaScope.h"

struct lua_State;

namespace engine {

class LuaFunction;
class LuaState;
namespace lua_detail {
struct Anchor;
}

// A script run as a coroutine, so it can wait (a say line waiting for the player): a bound
// C++ function calls LuaState::YieldFromC and the script suspends when that function returns;
// Resume continues it, and the values given to Resume are what the waiting call returns.
// An error ends this script only: it is logged with script name and line, returned by Resume
// and kept in Error(). Hold it in a std::unique_ptr; it may outlive its state (then every
// Resume fails). A bound call may destroy it while it runs (a dialogue stopped from inside):
// the script is then abandoned when that call returns.
class LuaCoroutine {
 public:
  // The chunk runs from its start on the first Resume.
  LuaCoroutine(LuaState& state, std::string_view code, std::string_view chunkName,
               LuaScope scope = LuaScope::Shared);
  // The function runs with no arguments on the first Resume.
  LuaCoroutine(LuaState& state, const LuaFunction& function, std::string_view name);
  ~LuaCoroutine();
  LuaCoroutine(const LuaCoroutine&) = delete;
  LuaCoroutine& operator=(const LuaCoroutine&) = delete;

  // The content script at a resource path, as a coroutine, by default in an environment of its
  // own. A missing script gives a coroutine that has failed with the read error.
  static std::unique_ptr<LuaCoroutine> FromResource(LuaState& state,
                                                    const std::string& resourcePath,
                                                    LuaScope scope = LuaScope::Own);

  Status Resume();
  Status Resume(const std::vector<nlohmann::json>& values);

  bool IsFinished() const { return finished_; }
  bool IsSuspended() const { return !finished_ && !running_; }
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  const std::string& Name() const { return name_; }

 private:
  void Anchor(LuaState& state);
  void Fail(std::string message);

  // Lets a Resume notice that a bound call it ran destroyed this object.
  struct Guard {
    bool Destroyed = false;
  };

  std::shared_ptr<lua_detail::Anchor> anchor_;
  std::shared_ptr<Guard> guard_ = std::make_shared<Guard>();
  lua_State* thread_ = nullptr;
  int ref_ = 0;
  std::string name_;
  std::string error_;
  bool finished_ = false;
  bool running_ = false;
};

}  // namespace engine
