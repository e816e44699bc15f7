/*
 * Records what a suspended routine is waiting for. Each await_suspend clears the wait in the
 * awaiting coroutine's own promise, then stores a kind with its frame number, time or predicate,
 * which the scheduler later tests against the shared FrameInfo.
 */
#include "engine/app/Routine.h"

namespace engine {
namespace {

FrameInfo NoFrame() {
  return FrameInfo{};
}

// A routine without a frame pointer reads frame 0 and time 0.
const FrameInfo& FrameOf(Routine::Handle h) {
  static const FrameInfo none = NoFrame();
  const FrameInfo* frame = h.promise().Frame;
  return frame ? *frame : none;
}

}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  detail::RoutineWait& wait = h.promise().Wait;
  wait = {};
  wait.Kind = detail::WaitKind::NextFrame;
  wait.Frame = FrameOf(h).Frame;
}

// Awaited in Step 7 before its end, the target is 7; during that end or after the Step, it is 8.
void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  const FrameInfo& frame = FrameOf(h);
  detail::RoutineWait& wait = h.promise().Wait;
  wait = {};
  wait.Kind = detail::WaitKind::EndOfFrame;
  // Outside a Step, or once this Step's end has begun, the next end of frame is the next Step's.
  wait.Frame = (frame.InStep && !frame.InEndOfFrame) ? frame.Frame : frame.Frame + 1;
}

void Seconds::await_suspend(Routine::Handle h) const noexcept {
  detail::RoutineWait& wait = h.promise().Wait;
  wait = {};
  wait.Kind = detail::WaitKind::Time;
  wait.Time = FrameOf(h).Time + static_cast<double>(Value);
}

void Until::await_suspend(Routine::Handle h) noexcept {
  detail::RoutineWait& wait = h.promise().Wait;
  wait = {};
  wait.Kind = detail::WaitKind::Until;
  // The promise takes the predicate over, since from now on the scheduler calls it.
  wait.Predicate = std::move(Predicate);
}

}  // namespace engine
