#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/FrameInfo.h"
#include "engine/app/Routine.h"
#include "engine/app/RoutineHandle.h"

namespace engine {

class Node;

// Runs the routines of one App. Exceptions thrown inside a routine come out of the call
// that resumed it (Start, ResumeDue or ResumeEndOfFrame); the routine is gone by then.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const FrameInfo& frame);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait.
  RoutineHandle Start(const Node* owner, Routine routine);
  void StopOwnedBy(const Node* owner);
  void StopAll();

  // The routine phase: next-frame waits, seconds waits whose time has come, Until waits.
  void ResumeDue();
  // The end of frame: end-of-frame waits aimed at this frame.
  void ResumeEndOfFrame();

  std::size_t RunningCount() const;
  std::size_t RunningCount(const Node* owner) const;
  // Whether a routine waits for a frame (the next one, the end of one, or a condition checked
  // every frame): the App then needs every frame.
  bool WaitsForFrames() const;
  // The earliest frame time a seconds wait resumes at; empty when none waits.
  std::optional<double> NextTimeWait() const;

 private:
  struct Entry;
  friend class RoutineHandle;

  enum class Phase { Due, EndOfFrame };
  void ResumePhase(Phase phase);
  bool IsDue(Phase phase, detail::RoutineWait& wait) const;
  void Run(Entry& entry, Routine::Handle handle);
  void Stop(Entry& entry);
  void Finish(Entry& entry);
  void SweepIfIdle();

  const FrameInfo& frame_;
  std::vector<std::unique_ptr<Entry>> entries_;
  int busy_ = 0;  // > 0 while resuming or iterating: entries must not move or vanish
};

}  // namespace engine
