#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/app/FrameInfo.h"

namespace engine {

namespace detail {

enum class WaitKind { None, NextFrame, EndOfFrame, Time, Until };

// What the innermost running routine waits for.
struct RoutineWait {
  WaitKind Kind = WaitKind::None;
  int64_t Frame = 0;  // NextFrame: resume in a later frame; EndOfFrame: at the end of this one
  double Time = 0.0;  // Time: resume once the clock reaches this
  std::function<bool()> Predicate;
};

}  // namespace detail

// The return type of a routine: a coroutine that an owner node runs frame by frame.
// A Routine owns its coroutine frame until it is handed to Node::StartRoutine or awaited.
// Lambdas used as routines must not capture: the captures die with the lambda object.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    detail::RoutineWait Wait;
    Handle Child;                    // the nested routine being awaited, if any
    std::coroutine_handle<> Parent;  // resumed when this one finishes
    std::exception_ptr Error;
    const FrameInfo* Frame = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        std::coroutine_handle<> parent = h.promise().Parent;
        return parent ? parent : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle GetHandle() const { return handle_; }

  // Awaiting a routine runs it as a nested step of the awaiting one; an exception inside
  // it comes out of the co_await.
  struct Awaiter;
  Awaiter operator co_await() && noexcept;

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
};

struct Routine::Awaiter {
  Routine Body;
  Handle Outer;

  bool await_ready() const noexcept { return !Body.handle_ || Body.handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle outer) noexcept {
    Outer = outer;
    promise_type& inner = Body.handle_.promise();
    inner.Frame = outer.promise().Frame;
    inner.Parent = outer;
    outer.promise().Child = Body.handle_;
    return Body.handle_;
  }
  void await_resume() {
    if (Outer) Outer.promise().Child = {};
    if (Body.handle_ && Body.handle_.promise().Error) {
      std::rethrow_exception(Body.handle_.promise().Error);
    }
  }
};

inline Routine::Awaiter Routine::operator co_await() && noexcept {
  return Awaiter{std::move(*this), {}};
}

// co_await NextFrame(): resumes in the routine phase of a later Step, never the same one.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await EndOfFrame(): resumes at the end of the current Step (of the next Step when
// awaited outside a Step or during the end of a frame).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await Seconds(s): begun at frame time T, resumes in the first Step whose time >= T + s.
struct Seconds {
  explicit Seconds(float seconds) : Value(seconds) {}
  float Value;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await Until(pred): goes on at once when pred already holds, otherwise checks it in
// the routine phase of each Step.
struct Until {
  explicit Until(std::function<bool()> predicate) : Predicate(std::move(predicate)) {}
  std::function<bool()> Predicate;

  bool await_ready() const { return !Predicate || Predicate(); }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
