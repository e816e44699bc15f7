/*
 * Runs the blocks of a flowchart, each start as an Execution with its own stack of frames, all of
 * them sharing one set of variables. Run steps through commands until one waits: say, menu and lua
 * hand the host a Reply, and wait sets a time for Update. An answer or the passing of time clears
 * the wait and goes on with Run. Host calls may start or stop blocks or destroy the flowchart, so
 * loops work on ids that are looked up again. Outcome::Gone, or false from Run and End, means that
 * no member may be touched any more.
 */
#include "engine/flow/Flowchart.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/base/Log.h"
#include "engine/flow/Characters.h"
#include "engine/flow/Substitute.h"

namespace engine::flow {

namespace detail {

// Shared between an Execution and the Reply the host holds, so a Reply that outlives the execution
// or the flowchart finds Chart null and does nothing.
struct ReplyState {
  Flowchart* Chart = nullptr;  // null once the answer no longer counts
  // An id rather than a pointer, since the Execution may be erased before an answer comes.
  int Execution = 0;
  bool IsMenu = false;
  std::size_t Options = 0;
  bool Answered = false;
  std::size_t Choice = 0;
};

}  // namespace detail

// One started block and what it calls: Stack.back() runs now, the frames below it are its callers.
struct Flowchart::Execution {
  struct Frame {
    int Block = 0;
    int Pc = 0;  // the next command to run
  };

  int Id = 0;
  std::string Started;  // the block it was started with
  std::vector<Frame> Stack;
  enum class Wait { None, Host, Seconds } Waiting = Wait::None;
  // A point on the clock time_, which Update moves; it counts only while Waiting is Seconds.
  double Until = 0;
  std::shared_ptr<detail::ReplyState> Reply;
  std::vector<std::string> OfferedBlocks;  // of the menu waiting for a choice
  bool Running = false;                    // inside Run: must stay where it is
  // Set by End; the object itself stays until Sweep finds it no longer running.
  bool Ended = false;
};

// Reply

void Reply::Continue() {
  if (!state_ || state_->Chart == nullptr || state_->Answered || state_->IsMenu) return;
  // Marked before resuming, because the resumed run may reach the host again, and a second use of
  // this Reply must then do nothing.
  state_->Answered = true;
  state_->Chart->ResumeAfterReply(state_->Execution);
}

bool Reply::Choose(std::size_t option) {
  if (!state_ || state_->Chart == nullptr || state_->Answered || !state_->IsMenu) return false;
  // Counts the options offered, not those in the chart. A bad index leaves the menu open for
  // another choice.
  if (option >= state_->Options) return false;
  state_->Answered = true;
  state_->Choice = option;
  state_->Chart->ResumeAfterReply(state_->Execution);
  return true;
}

bool Reply::IsPending() const {
  return state_ && state_->Chart != nullptr && !state_->Answered;
}

// Flowchart

Flowchart::Flowchart(FlowchartData data) : data_(std::move(data)), vars_(data_.Vars) {
  for (int i = 0; i < static_cast<int>(data_.Blocks.size()); ++i) {
    // Frames hold these positions too, so blocks must not be moved or removed later.
    blockIndex_.emplace(data_.Blocks[i].Name, i);
  }
}

Flowchart::~Flowchart() {
  // Replies still held by the host are cut off, so a late answer does not reach a destroyed
  // flowchart.
  for (auto& ex : executions_) {
    if (ex->Reply) ex->Reply->Chart = nullptr;
  }
}

// Goes by the order in the data, not the order of running. The pointer leads into data_, so a
// change made through it is used when the line is next said.
Command* Flowchart::FirstSayCommand() {
  for (Block& b : data_.Blocks) {
    for (Command& c : b.Commands) {
      if (c.Kind == CommandKind::Say) return &c;
    }
  }
  return nullptr;
}

int Flowchart::BlockIndex(std::string_view name) const {
  auto it = blockIndex_.find(std::string(name));
  return it == blockIndex_.end() ? -1 : it->second;
}

bool Flowchart::ExecuteBlock(std::string_view name, int commandIndex) {
  const int bi = BlockIndex(name);
  if (bi < 0) {
    Log::Debug("flowchart " + data_.Name + " has no block \"" + std::string(name) + "\"");
    return false;
  }
  const Block& block = data_.Blocks[bi];
  // True as well when the block is merely called, or waits as a caller, in some other execution.
  if (IsExecuting(name)) {
    Log::Debug(Where(data_, block) + " is executing already; not started again");
    return false;
  }
  // An index equal to the number of commands is accepted: the execution starts, finds nothing to
  // run and ends normally.
  if (commandIndex < 0 || static_cast<std::size_t>(commandIndex) > block.Commands.size()) {
    Log::Debug(Where(data_, block) + " has no command " + std::to_string(commandIndex) +
               "; not started");
    return false;
  }
  if (nesting_ >= static_cast<int>(kMaxCallDepth)) {
    // A host that starts a block each time one ends, and blocks that end at once.
    Log::Debug(Where(data_, block) + " started from inside " + std::to_string(nesting_) +
               " runs; not started, as a loop that never ends");
    return false;
  }
  auto ex = std::make_unique<Execution>();
  ex->Id = nextId_++;
  ex->Started = block.Name;
  ex->Stack.push_back({bi, commandIndex});
  // Refers to the heap object, so it stays good when host calls add executions and the vector
  // grows.
  Execution& started = *ex;
  executions_.push_back(std::move(ex));
  // Runs up to the first wait before returning. The result can be ignored because no member is
  // used afterwards.
  Run(started);
  return true;
}

bool Flowchart::IsExecuting(std::string_view block) const {
  for (const auto& ex : executions_) {
    if (ex->Ended) continue;
    for (const auto& f : ex->Stack) {
      if (data_.Blocks[f.Block].Name == block) return true;
    }
  }
  return false;
}

bool Flowchart::HasExecutingBlocks() const {
  return std::any_of(executions_.begin(), executions_.end(),
                     [](const auto& ex) { return !ex->Ended; });
}

std::vector<std::string> Flowchart::ExecutingBlocks() const {
  std::vector<std::string> names;
  for (const auto& ex : executions_) {
    // Gives the block that runs now, not its callers, so a called block hides the one it was
    // started with.
    if (!ex->Ended && !ex->Stack.empty())
      names.push_back(data_.Blocks[ex->Stack.back().Block].Name);
  }
  return names;
}

void Flowchart::StopBlock(std::string_view block) {
  // Ids are gathered first because End calls the host, which may change executions_. The whole
  // execution ends, callers included, wherever in its stack the block is.
  std::vector<int> ids;
  for (const auto& ex : executions_) {
    if (ex->Ended) continue;
    for (const auto& f : ex->Stack) {
      if (data_.Blocks[f.Block].Name == block) {
        ids.push_back(ex->Id);
        break;
      }
    }
  }
  for (int id : ids) {
    if (Execution* ex = FindExecution(id)) {
      // The host destroyed the flowchart in BlockEnded, so not even Sweep may run.
      if (!End(*ex, true, {})) return;
    }
  }
  Sweep();
}

void Flowchart::StopAllBlocks() {
  // Blocks that the host starts while these end are not in the list and go on.
  std::vector<int> ids;
  for (const auto& ex : executions_) {
    if (!ex->Ended) ids.push_back(ex->Id);
  }
  for (int id : ids) {
    if (Execution* ex = FindExecution(id)) {
      if (!End(*ex, true, {})) return;
    }
  }
  Sweep();
}

void Flowchart::Update(float dt) {
  // A zero, negative, infinite or NaN dt leaves the clock as it is; waits already due still
  // resume.
  if (std::isfinite(dt) && dt > 0) time_ += dt;
  // Seconds as sums of frames (0.1 + 0.1 + 0.1) must not slip a frame.
  constexpr double kSlack = 1e-6;
  // Listed before any of them runs, since a run may add or erase executions. A block that loops on
  // a wait of 0 seconds gets one turn here instead of holding the loop.
  std::vector<int> due;
  for (const auto& ex : executions_) {
    if (!ex->Ended && !ex->Running && ex->Waiting == Execution::Wait::Seconds &&
        time_ + kSlack >= ex->Until) {
      due.push_back(ex->Id);
    }
  }
  std::weak_ptr<bool> alive = alive_;
  for (int id : due) {
    Execution* ex = FindExecution(id);
    // Tested again, because an execution resumed earlier in this loop may have led the host to
    // stop this one.
    if (ex == nullptr || ex->Ended || ex->Running || ex->Waiting != Execution::Wait::Seconds) {
      continue;
    }
    ex->Waiting = Execution::Wait::None;
    if (!Run(*ex)) return;
  }
}

Flowchart::Execution* Flowchart::FindExecution(int id) {
  for (auto& ex : executions_) {
    if (ex->Id == id) return ex.get();
  }
  return nullptr;
}

void Flowchart::Sweep() {
  // Run and Step still hold a reference to a running execution, so it is kept even when ended; its
  // Run sweeps again on the way out.
  std::erase_if(executions_, [](const auto& ex) { return ex->Ended && !ex->Running; });
}

Location Flowchart::At(int blockIndex, int command) const {
  const Block& b = data_.Blocks[blockIndex];
  return Location{this, b.Name, command, Where(data_, b, command)};
}

void Flowchart::ResumeAfterReply(int executionId) {
  Execution* ex = FindExecution(executionId);
  if (ex == nullptr || ex->Ended) return;
  // Answered inside the host call: the running step sees it when the call returns.
  if (ex->Running) return;
  // Guards `ex` from Sweep while Answered works: a failure there calls the host, which may start
  // or stop other blocks.
  ex->Running = true;
  const Outcome o = Answered(*ex);
  if (o == Outcome::Gone) return;
  ex->Running = false;
  if (o == Outcome::Next) {
    Run(*ex);
  } else {
    Sweep();
  }
}

// False means that the flowchart was destroyed in a host call; `ex` is gone with it and the caller
// must return at once.
bool Flowchart::Run(Execution& ex) {
  ex.Running = true;
  ++nesting_;
  // Starts from zero after a real wait. An answer given inside the host call stays in the same Run
  // and keeps the count, so a host that answers at once cannot hide an endless loop.
  int steps = 0;
  Outcome o = Outcome::Next;
  while (o == Outcome::Next && !ex.Ended && ex.Waiting == Execution::Wait::None) {
    o = Step(ex, steps);
  }
  if (o == Outcome::Gone) return false;
  --nesting_;
  ex.Running = false;
  Sweep();
  return true;
}

Flowchart::Outcome Flowchart::Step(Execution& ex, int& steps) {
  // Outcome::Wait only makes Run leave its loop here; the execution has ended, and Sweep removes
  // it.
  if (ex.Stack.empty()) return End(ex, false, {}) ? Outcome::Wait : Outcome::Gone;
  const int bi = ex.Stack.back().Block;
  const int index = ex.Stack.back().Pc;
  const Block& block = data_.Blocks[bi];
  if (static_cast<std::size_t>(index) >= block.Commands.size()) {
    ex.Stack.pop_back();  // back to the caller, which is past its call already
    return Outcome::Next;
  }
  if (++steps > kMaxStepsPerRun) {
    return Fail(ex, Where(data_, block, index),
                "ran " + std::to_string(kMaxStepsPerRun) +
                    " commands without waiting; stopped as a loop that never ends");
  }
  const Command& c = block.Commands[index];
  // Refers into the top frame and dies when Stack grows, so Call moves it on before its push_back.
  int& pc = ex.Stack.back().Pc;
  switch (c.Kind) {
    case CommandKind::Say: {
      // Moved on before the host is asked, so an answer, at once or later, goes on with the next
      // command.
      pc = index + 1;
      SayRequest r;
      r.At = At(bi, index);
      r.Character = c.Character;
      r.CharacterName = characters_ ? characters_->DisplayName(c.Character) : c.Character;
      r.Portrait = c.Portrait;
      r.Voice = c.Voice;
      r.Dialog = c.Dialog;
      r.Text = flow::Substitute(c.Text, vars_);
      return AskHost(ex, Ask::Say, r);
    }
    case CommandKind::Menu: {
      pc = index + 1;
      MenuRequest r;
      r.At = At(bi, index);
      std::vector<std::string> blocks;
      for (const MenuOption& option : c.Options) {
        if (!option.Condition.empty()) {
          bool shown = false;
          if (Status s = EvaluateCondition(option.Test, vars_, shown); !s) {
            return Fail(ex, r.At.Text, "option \"" + option.Text + "\": " + s.Error());
          }
          if (!shown) continue;
        }
        r.Options.push_back(flow::Substitute(option.Text, vars_));
        // Skips the same options as r.Options, so one index fits both: with A, B and C and B
        // hidden, choice 1 is C.
        blocks.push_back(option.Block);
      }
      if (r.Options.empty()) {
        Log::Debug(r.At.Text + ": no option to offer; going on");
        return Outcome::Next;
      }
      ex.OfferedBlocks = std::move(blocks);
      return AskHost(ex, Ask::Menu, r);
    }
    case CommandKind::Set:
      if (Status s = Apply(c.Change, vars_); !s) {
        return Fail(ex, Where(data_, block, index), s.Error());
      }
      pc = index + 1;
      return Outcome::Next;
    case CommandKind::If: {
      bool holds = false;
      if (Status s = EvaluateCondition(c.Test, vars_, holds); !s) {
        return Fail(ex, Where(data_, block, index), s.Error());
      }
      if (holds) {
        pc = index + 1;
        return Outcome::Next;
      }
      return Branch(ex, bi, c.Next, steps);
    }
    case CommandKind::ElseIf:
    case CommandKind::Else:
      // Reached from the branch above, which was taken: the rest of the if is skipped.
      pc = c.End + 1;
      return Outcome::Next;
    case CommandKind::End:
      pc = index + 1;
      return Outcome::Next;
    case CommandKind::Call: {
      const int target = BlockIndex(c.Block);
      if (target < 0) {
        return Fail(ex, Where(data_, block, index), "no block \"" + c.Block + "\" to call");
      }
      if (static_cast<std::size_t>(index) + 1 >= block.Commands.size()) {
        // Nothing is left to return to: the called block takes this one's place, so a
        // conversation that loops back to its start does not pile up calls.
        ex.Stack.back() = {target, 0};
        return Outcome::Next;
      }
      if (ex.Stack.size() >= kMaxCallDepth) {
        return Fail(ex, Where(data_, block, index),
                    "calls nested " + std::to_string(kMaxCallDepth) +
                        " deep; stopped as a loop of calls that never ends");
      }
      pc = index + 1;
      ex.Stack.push_back({target, 0});
      return Outcome::Next;
    }
    case CommandKind::Lua: {
      pc = index + 1;
      LuaRequest r;
      r.At = At(bi, index);
      r.Code = c.Code;
      return AskHost(ex, Ask::Lua, r);
    }
    case CommandKind::Wait:
      pc = index + 1;
      ex.Waiting = Execution::Wait::Seconds;
      // Counted from the clock as the last Update left it: 0.5 seconds asked at 2.0 are due at
      // 2.5.
      ex.Until = time_ + c.Seconds;
      return Outcome::Wait;
    case CommandKind::Stop:
      // Ends the callers too, and reports `stopped` as true, unlike running off the end of the
      // block.
      return End(ex, true, {}) ? Outcome::Wait : Outcome::Gone;
  }
  return Outcome::Next;
}

// After an if whose condition failed: the first elseif that holds, else the else, else past
// the end.
Flowchart::Outcome Flowchart::Branch(Execution& ex, int blockIndex, int from, int& steps) {
  const Block& block = data_.Blocks[blockIndex];
  int at = from;
  // Next of an if or elseif leads to a later elseif, else or end, so the walk moves forward and
  // stops at one of the last two.
  while (block.Commands[at].Kind == CommandKind::ElseIf) {
    if (++steps > kMaxStepsPerRun) {
      return Fail(ex, Where(data_, block, at), "too many conditions without waiting");
    }
    bool holds = false;
    if (Status s = EvaluateCondition(block.Commands[at].Test, vars_, holds); !s) {
      return Fail(ex, Where(data_, block, at), s.Error());
    }
    if (holds) break;
    at = block.Commands[at].Next;
  }
  // Enters behind the command found, since Step on an elseif or else would skip to the end. With
  // if 0, set 1, else 2, set 3, end 4, a failed if goes on at 3.
  ex.Stack.back().Pc = at + 1;
  return Outcome::Next;
}

// Hands the request to the host, then sorts out what happened during the call: flowchart
// destroyed, execution ended, answered already, or still open.
template <class Request>
Flowchart::Outcome Flowchart::AskHost(Execution& ex, Ask ask, const Request& request) {
  if (host_ == nullptr) return Fail(ex, request.At.Text, "no host to show it");
  auto state = std::make_shared<detail::ReplyState>();
  state->Chart = this;
  state->Execution = ex.Id;
  if constexpr (std::is_same_v<Request, MenuRequest>) {
    state->IsMenu = true;
    state->Options = request.Options.size();
  }
  // Reply and Waiting are set before the call, because the host may answer or stop the block from
  // inside it.
  ex.Reply = state;
  ex.Waiting = Execution::Wait::Host;
  std::weak_ptr<bool> alive = alive_;
  Host& host = *host_;
  switch (ask) {
    case Ask::Say:
      // This function is compiled once for each request type; the constexpr test drops the calls
      // that type does not fit.
      if constexpr (std::is_same_v<Request, SayRequest>) host.Say(request, Reply(state));
      break;
    case Ask::Menu:
      if constexpr (std::is_same_v<Request, MenuRequest>) host.Menu(request, Reply(state));
      break;
    case Ask::Lua:
      if constexpr (std::is_same_v<Request, LuaRequest>) host.RunLua(request, Reply(state));
      break;
  }
  // Must come first: `ex` belongs to the flowchart and may be read only while that exists.
  if (alive.expired()) return Outcome::Gone;
  if (ex.Ended) return Outcome::Wait;
  // An answer given during the call is taken here, in the same Run, so many quick answers do not
  // deepen the stack.
  if (state->Answered && ex.Reply == state) return Answered(ex);
  return Outcome::Wait;
}

Flowchart::Outcome Flowchart::Answered(Execution& ex) {
  std::shared_ptr<detail::ReplyState> state = std::move(ex.Reply);
  ex.Waiting = Execution::Wait::None;
  if (!state) return Outcome::Next;
  // The reply is used up; whatever the host still does with it has no effect.
  state->Chart = nullptr;
  if (!state->IsMenu) return Outcome::Next;
  std::vector<std::string> offered = std::move(ex.OfferedBlocks);
  // In range, as Choose compared the index with the number of options offered.
  const std::string& target = offered[state->Choice];
  if (target.empty()) return Outcome::Next;
  const int bi = BlockIndex(target);
  if (bi < 0) {
    const Execution::Frame& f = ex.Stack.back();
    // Pc was moved past the menu before it was shown, so the menu is at Pc - 1.
    return Fail(ex, Where(data_, data_.Blocks[f.Block], f.Pc - 1),
                "the chosen option leads to no block \"" + target + "\"");
  }
  // Takes the place of the block with the menu, while the callers below stay and are returned to.
  ex.Stack.back() = {bi, 0};
  return Outcome::Next;
}

Flowchart::Outcome Flowchart::Fail(Execution& ex, const std::string& where,
                                   const std::string& why) {
  Log::Debug(where + ": " + why);
  return End(ex, false, where + ": " + why) ? Outcome::Wait : Outcome::Gone;
}

bool Flowchart::End(Execution& ex, bool stopped, std::string error) {
  // Makes a second end do nothing, so the host hears of each execution's end at most once.
  if (ex.Ended) return true;
  ex.Ended = true;
  ex.Waiting = Execution::Wait::None;
  if (ex.Reply) {
    ex.Reply->Chart = nullptr;
    ex.Reply.reset();
  }
  ex.Stack.clear();
  if (host_ == nullptr) return true;
  BlockEnd end{this, ex.Started, stopped, std::move(error)};
  std::weak_ptr<bool> alive = alive_;
  // Called last, with the execution already marked as ended, so the host may start the same block
  // again from here.
  host_->BlockEnded(end);
  return !alive.expired();
}

// Variables

template <class T>
T Flowchart::Get(std::string_view name, VarType type) const {
  const Value* v = vars_.Find(name);
  if (v == nullptr) {
    Log::Debug("flowchart " + data_.Name + " has no variable \"" + std::string(name) + "\"");
    return T{};
  }
  // No conversion takes place: an int variable read as a float gives 0 and a log line.
  if (flow::TypeOf(*v) != type) {
    Log::Debug("variable \"" + std::string(name) + "\" of flowchart " + data_.Name + " is " +
               std::string(TypeName(flow::TypeOf(*v))) + ", not " + std::string(TypeName(type)));
    return T{};
  }
  return std::get<T>(*v);
}

std::string Flowchart::GetString(std::string_view name) const {
  return Get<std::string>(name, VarType::String);
}
bool Flowchart::GetBool(std::string_view name) const {
  return Get<bool>(name, VarType::Bool);
}
int Flowchart::GetInt(std::string_view name) const {
  return Get<int>(name, VarType::Int);
}
float Flowchart::GetFloat(std::string_view name) const {
  return Get<float>(name, VarType::Float);
}

bool Flowchart::SetVariable(std::string_view name, Value value) {
  auto type = vars_.TypeOf(name);
  if (!type) {
    Log::Debug("flowchart " + data_.Name + " has no variable \"" + std::string(name) +
               "\"; not set");
    return false;
  }
  // Stricter than a set command, which widens an int into a float variable: here the types must be
  // equal.
  if (*type != flow::TypeOf(value)) {
    Log::Debug("variable \"" + std::string(name) + "\" of flowchart " + data_.Name + " is " +
               std::string(TypeName(*type)) + "; a " + std::string(TypeName(flow::TypeOf(value))) +
               " is not set");
    return false;
  }
  return vars_.Set(name, std::move(value));
}

bool Flowchart::SetString(std::string_view name, std::string value) {
  return SetVariable(name, Value(std::move(value)));
}
bool Flowchart::SetBool(std::string_view name, bool value) {
  return SetVariable(name, Value(value));
}
bool Flowchart::SetInt(std::string_view name, int value) {
  return SetVariable(name, Value(value));
}
bool Flowchart::SetFloat(std::string_view name, float value) {
  return SetVariable(name, Value(value));
}

std::string Flowchart::Substitute(std::string_view text) const {
  return flow::Substitute(text, vars_);
}

}  // namespace engine::flow
