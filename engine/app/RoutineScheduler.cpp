/*
 * Runs routines for their owner nodes and resumes them once their wait is over. Start runs a
 * routine to its first wait; ResumeDue and ResumeEndOfFrame then go through the entries, find the
 * innermost nested coroutine of each and resume it through Run if its wait is due. Finished or
 * stopped entries are only marked dead, and SweepIfIdle erases them when no routine or phase is
 * running, so references to entries hold throughout a pass.
 */
#include "engine/app/RoutineScheduler.h"

#include <algorithm>

namespace engine {

namespace detail {
// Shared by the entry and its handles, so a handle can outlive both the entry and the scheduler:
// once Running is false, Stop returns before it uses either pointer.
struct RoutineControl {
  bool Running = true;
  RoutineScheduler* Scheduler = nullptr;
  void* EntryPtr = nullptr;
};
}  // namespace detail

// Held by unique_ptr, so its address stays the same while entries_ grows.
struct RoutineScheduler::Entry {
  const Node* Owner = nullptr;
  Routine Body;
  std::shared_ptr<detail::RoutineControl> Control;
  bool RunningNow = false;
  bool StopRequested = false;
  bool Dead = false;
};

namespace {

// Frame time is a sum of float steps; this keeps a wait of 0.3 s from slipping a frame
// when three steps of 0.1f add up a hair short.
constexpr double kTimeSlack = 1e-6;

// Follows the chain of awaited routines to the one that is really suspended; only its Wait counts.
// The handle must not be empty, so dead entries have to be skipped first.
Routine::Handle Innermost(Routine::Handle h) {
  while (h.promise().Child)
    h = h.promise().Child;
  return h;
}

// A counter and not a flag, because a running routine may start another one and so nest these
// guards.
struct BusyGuard {
  explicit BusyGuard(int& counter) : Counter(counter) { ++Counter; }
  ~BusyGuard() { --Counter; }
  int& Counter;
};

}  // namespace

bool RoutineHandle::IsRunning() const {
  return control_ && control_->Running;
}

void RoutineHandle::Stop() {
  if (!IsRunning()) return;
  control_->Scheduler->Stop(*static_cast<RoutineScheduler::Entry*>(control_->EntryPtr));
}

RoutineScheduler::RoutineScheduler(const FrameInfo& frame) : frame_(frame) {}

RoutineScheduler::~RoutineScheduler() {
  StopAll();
}

RoutineHandle RoutineScheduler::Start(const Node* owner, Routine routine) {
  if (!routine.Valid() || routine.GetHandle().done()) return {};
  auto entry = std::make_unique<Entry>();
  entry->Owner = owner;
  entry->Body = std::move(routine);
  entry->Control = std::make_shared<detail::RoutineControl>();
  entry->Control->Scheduler = this;
  entry->Control->EntryPtr = entry.get();
  // Has to be set before the first resume, as the waits compute their targets from it.
  entry->Body.GetHandle().promise().Frame = &frame_;
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  // Taken before Run, since the sweep may free an entry that ends without waiting.
  RoutineHandle handle(e.Control);
  Run(e, e.Body.GetHandle());
  SweepIfIdle();
  return handle;
}

// Resumes the innermost coroutine, but judges the end by the outermost: a nested routine that
// finishes passes control to its parent within the same resume.
void RoutineScheduler::Run(Entry& entry, Routine::Handle handle) {
  {
    BusyGuard busy(busy_);
    entry.RunningNow = true;
    handle.resume();
    entry.RunningNow = false;
  }
  Routine::Handle top = entry.Body.GetHandle();
  if (top.done() || entry.StopRequested) {
    // The error is copied out first because Finish destroys the promise that holds it.
    std::exception_ptr error = top.done() ? top.promise().Error : nullptr;
    Finish(entry);
    if (error) std::rethrow_exception(error);
  }
}

void RoutineScheduler::Stop(Entry& entry) {
  if (entry.Dead) return;
  if (entry.RunningNow) {
    // Its frame is on the stack: free it once it reaches its next wait.
    entry.StopRequested = true;
    entry.Control->Running = false;
    return;
  }
  Finish(entry);
}

void RoutineScheduler::Finish(Entry& entry) {
  if (entry.Dead) return;
  // Marked dead before the frame is destroyed, so a destructor in the routine that calls Stop
  // again finds nothing left to do.
  entry.Dead = true;
  entry.Control->Running = false;
  entry.Control->EntryPtr = nullptr;
  // Destroying the outermost frame destroys the nested ones it awaits.
  Routine body = std::move(entry.Body);
}

void RoutineScheduler::StopOwnedBy(const Node* owner) {
  // Goes by index because stopping a routine runs its destructors, and an iterator would not
  // survive an entry being added.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.Owner == owner) Stop(e);
  }
  SweepIfIdle();
}

void RoutineScheduler::StopAll() {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    Stop(*entries_[i]);
  SweepIfIdle();
}

bool RoutineScheduler::IsDue(Phase phase, detail::RoutineWait& wait) const {
  using detail::WaitKind;
  if (phase == Phase::EndOfFrame) {
    return wait.Kind == WaitKind::EndOfFrame && wait.Frame <= frame_.Frame;
  }
  switch (wait.Kind) {
    case WaitKind::NextFrame:
      // A wait begun in frame 5 is first due in frame 6.
      return frame_.Frame > wait.Frame;
    case WaitKind::Time:
      return frame_.Time + kTimeSlack >= wait.Time;
    case WaitKind::Until:
      return !wait.Predicate || wait.Predicate();
    default:
      // End-of-frame waits are never due in the ordinary phase.
      return false;
  }
}

void RoutineScheduler::ResumePhase(Phase phase) {
  {
    BusyGuard busy(busy_);
    // Routines started during this phase wait for the next one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Entry& e = *entries_[i];
      if (e.Dead || e.RunningNow) continue;
      Routine::Handle leaf = Innermost(e.Body.GetHandle());
      if (!IsDue(phase, leaf.promise().Wait)) continue;
      if (e.Dead) continue;  // a predicate may have stopped it
      // Cleared before resuming so that the old wait can't be taken for a new one.
      leaf.promise().Wait = {};
      Run(e, leaf);
    }
  }
  SweepIfIdle();
}

void RoutineScheduler::ResumeDue() {
  ResumePhase(Phase::Due);
}

void RoutineScheduler::ResumeEndOfFrame() {
  ResumePhase(Phase::EndOfFrame);
}

void RoutineScheduler::SweepIfIdle() {
  if (busy_ > 0) return;
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->Dead; });
}

// True if some routine needs frames to keep coming. A predicate counts too, since it is polled; a
// pure time wait does not, as NextTimeWait reports it.
bool RoutineScheduler::WaitsForFrames() const {
  using detail::WaitKind;
  for (const auto& e : entries_) {
    if (e->Dead || !e->Control->Running) continue;
    const WaitKind kind = Innermost(e->Body.GetHandle()).promise().Wait.Kind;
    if (kind != WaitKind::Time) return true;
  }
  return false;
}

// Gives the earliest target as a point in frame time, not as a remaining duration, or nothing if
// no routine waits for time.
std::optional<double> RoutineScheduler::NextTimeWait() const {
  std::optional<double> next;
  for (const auto& e : entries_) {
    if (e->Dead || !e->Control->Running) continue;
    const detail::RoutineWait& wait = Innermost(e->Body.GetHandle()).promise().Wait;
    if (wait.Kind != detail::WaitKind::Time) continue;
    if (!next || wait.Time < *next) next = wait.Time;
  }
  return next;
}

std::size_t RoutineScheduler::RunningCount() const {
  // A routine that has stopped itself no longer counts, even while its code is still running to
  // the next wait.
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const auto& e) { return e->Control->Running; }));
}

std::size_t RoutineScheduler::RunningCount(const Node* owner) const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(),
                    [owner](const auto& e) { return e->Owner == owner && e->Control->Running; }));
}

}  // namespace engine
