#pragma once

#include <memory>

namespace engine {

namespace detail {
struct RoutineControl;
}

// A handle to a started routine; cheap to copy, safe to keep after the routine ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  // Stops the routine and frees its frame; a routine stopping itself ends at its next wait.
  void Stop();

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineControl> control)
      : control_(std::move(control)) {}

  std::shared_ptr<detail::RoutineControl> control_;
};

}  // namespace engine
