#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine::flow {

class Flowchart;

namespace detail {
struct ReplyState;
}

// Where a request comes from: the chart, the block and the command index.
struct Location {
  const Flowchart* Chart = nullptr;
  std::string Block;
  int Command = 0;
  std::string Text;  // `Flowcharts/X: block "A" command 3 (say)`, for logs and Lua chunk names
};

struct SayRequest {
  Location At;
  std::string Character;      // the id the command names ("" for a narrator)
  std::string CharacterName;  // its display name at this moment
  std::string Portrait;
  std::string Voice;
  std::string Dialog;
  std::string Text;  // variables substituted; {color=…} markup left for the rich text
};

struct MenuRequest {
  Location At;
  std::vector<std::string> Options;  // the offered options' texts, variables substituted
};

struct LuaRequest {
  Location At;
  std::string Code;
};

// How an execution ended, told to the host once per execution.
struct BlockEnd {
  const Flowchart* Chart = nullptr;
  std::string Block;     // the block it was started with
  bool Stopped = false;  // by a stop command, StopBlock or StopAllBlocks
  std::string Error;     // why it failed; empty when it did not
};

// The host's answer to one request. Cheap to copy; answering twice, or after the execution
// has stopped or the flowchart is gone, does nothing. The host may answer inside the request
// (the block goes on at once) or later, from any frame (the block goes on inside that call).
class Reply {
 public:
  Reply() = default;

  // Say and Lua: the line was read, the script is done.
  void Continue();
  // Menu: the option at this index of MenuRequest::Options. False, and nothing done, when
  // the index is out of range or this is not a menu's reply.
  bool Choose(std::size_t option);
  // Whether the execution still waits for this answer.
  bool IsPending() const;

 private:
  friend class Flowchart;
  explicit Reply(std::shared_ptr<detail::ReplyState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::ReplyState> state_;
};

// What a game installs to show flowcharts to the player. The engine knows nothing else of
// the game: every line, menu and script goes through here.
class Host {
 public:
  virtual ~Host() = default;
  virtual void Say(const SayRequest& request, Reply reply) = 0;
  virtual void Menu(const MenuRequest& request, Reply reply) = 0;
  // A "lua" command. The block waits until the reply; a host that does not want it to wait
  // for the script answers at once.
  virtual void RunLua(const LuaRequest& request, Reply reply) = 0;
  virtual void BlockEnded(const BlockEnd& /*end*/) {}
};

}  // namespace engine::flow
