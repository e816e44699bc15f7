#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/flow/FlowchartData.h"
#include "engine/flow/Host.h"
#include "engine/flow/Value.h"

namespace engine::flow {

class Characters;

namespace detail {
struct ReplyState;
}

// A flowchart at run time: its variables' current values and the blocks executing in it.
//
// An execution starts at a block's command index and runs at once until it waits: for the
// host (a say line, a menu, a Lua script) or for seconds of Update time. It goes on when the
// host answers the Reply (inside that call) or in the Update whose time has come. A call
// pushes the called block and returns after its end; a call that is its block's last command
// hands over instead (nothing is left to return to), so a conversation may loop back to its
// start for as long as the player likes. A menu option with a block runs that block in place of
// the rest of the current one. Several blocks may execute at once; one block is never started
// twice while it executes.
//
// Runaway content is stopped with an error, never left to hang a frame: calls nest at most
// kMaxCallDepth deep, an execution runs at most kMaxStepsPerRun commands before it waits, and
// runs started from host calls inside runs nest at most kMaxCallDepth deep.
//
// The host must outlive the flowchart, or be replaced first. Host calls may do anything to
// the flowchart (start, stop, set variables) and may destroy it.
class Flowchart {
 public:
  static constexpr std::size_t kMaxCallDepth = 64;
  static constexpr int kMaxStepsPerRun = 10000;

  explicit Flowchart(FlowchartData data);
  ~Flowchart();
  Flowchart(const Flowchart&) = delete;
  Flowchart& operator=(const Flowchart&) = delete;

  const std::string& Name() const { return data_.Name; }
  const FlowchartData& Data() const { return data_; }

  void SetHost(Host* host) { host_ = host; }
  // Whose display names say lines carry; without any, a line's name is the character id.
  void SetCharacters(const Characters* characters) { characters_ = characters; }

  // Blocks
  bool HasBlock(std::string_view name) const { return BlockIndex(name) >= 0; }
  const Block* FindBlock(std::string_view name) const { return data_.FindBlock(name); }
  // The first say command of the chart, in block and command order, to change its voice or
  // portrait before a line; nullptr when there is none.
  Command* FirstSayCommand();

  // Starts the block at the command index and runs it until it waits. False, with a
  // developer-log line, when there is no such block, it is executing already, or the index is
  // outside [0, number of commands]. An index at the end starts a block that ends at once.
  bool ExecuteBlock(std::string_view name, int commandIndex = 0);
  // Whether the block is executing: started, or called by a block that is.
  bool IsExecuting(std::string_view block) const;
  bool HasExecutingBlocks() const;
  // The block each execution is in now, in the order they started.
  std::vector<std::string> ExecutingBlocks() const;
  // Ends every execution the block is part of; a pending reply no longer counts.
  void StopBlock(std::string_view block);
  void StopAllBlocks();

  // Advances Update time: waits whose seconds have passed go on, in the order they started.
  void Update(float dt);

  // Variables. A getter of a variable that is missing or of another type logs it and gives
  // "", false, 0 or 0; a setter logs it and changes nothing (false).
  bool HasVariable(std::string_view name) const { return vars_.Has(name); }
  const Value* FindVariable(std::string_view name) const { return vars_.Find(name); }
  const Variables& Vars() const { return vars_; }
  std::string GetString(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  int GetInt(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool SetString(std::string_view name, std::string value);
  bool SetBool(std::string_view name, bool value);
  bool SetInt(std::string_view name, int value);
  bool SetFloat(std::string_view name, float value);
  bool SetVariable(std::string_view name, Value value);
  // Every variable back to its value in the file.
  void ResetVariables() { vars_ = data_.Vars; }

  // {$Name} replaced by this chart's variables.
  std::string Substitute(std::string_view text) const;

 private:
  friend class Reply;
  struct Execution;

  // What a step leaves: go on, the execution waits or ended, or the flowchart is gone.
  enum class Outcome { Next, Wait, Gone };
  enum class Ask { Say, Menu, Lua };

  void ResumeAfterReply(int executionId);
  // False when a host call destroyed the flowchart.
  bool Run(Execution& ex);
  Outcome Step(Execution& ex, int& steps);
  Outcome Branch(Execution& ex, int blockIndex, int from, int& steps);
  template <class Request>
  Outcome AskHost(Execution& ex, Ask ask, const Request& request);
  Outcome Answered(Execution& ex);
  Outcome Fail(Execution& ex, const std::string& where, const std::string& why);
  // False when the host's BlockEnded destroyed the flowchart.
  bool End(Execution& ex, bool stopped, std::string error);
  Execution* FindExecution(int id);
  int BlockIndex(std::string_view name) const;
  void Sweep();
  Location At(int blockIndex, int command) const;
  template <class T>
  T Get(std::string_view name, VarType type) const;

  FlowchartData data_;
  Variables vars_;
  Host* host_ = nullptr;
  const Characters* characters_ = nullptr;
  std::unordered_map<std::string, int> blockIndex_;  // the first block of each name
  std::vector<std::unique_ptr<Execution>> executions_;
  int nextId_ = 1;
  int nesting_ = 0;  // runs on the stack: a host call may start another
  double time_ = 0;
  // Lets a run notice that a host call destroyed the flowchart.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::flow
