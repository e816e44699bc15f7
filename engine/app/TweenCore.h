#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/Easing.h"
#include "engine/app/NodeRef.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

namespace detail {

// The state of one tween or sequence; shared by its handles, the runner and a parent sequence.
//
// The local clock runs from 0: first the delay, then the passes (one pass per loop; a yoyo
// loop is one half, forward or back). A tween begins (captures its start values) when its
// clock leaves the delay.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  float Delay = 0.0f;
  float Duration = 0.0f;  // seconds per pass; for a speed-based tween the speed until it begins
  int Loops = 1;          // < 0: endless (treated as 1 inside a sequence)
  LoopType Loop = LoopType::Restart;
  engine::Ease EaseKind = engine::Ease::Linear;
  bool SpeedBased = false;
  std::function<void()> OnComplete;
  NodeRef Owner;

  bool Alive = true;
  bool InSequence = false;
  bool Begun = false;
  bool Completed = false;
  double Elapsed = 0.0;
  int64_t Pass = 0;
  int64_t BornFrame = 0;
  bool BornInStep = false;

  bool IsActive() const { return Alive && !Completed; }
  bool Endless() const { return Loops < 0 && !InSequence; }
  int PassCount() const { return Loops <= 0 ? 1 : Loops; }
  bool Forward(int64_t pass) const { return Loop == LoopType::Restart || pass % 2 == 0; }
  // Delay plus every pass; endless tweens count one pass.
  virtual double TotalDuration() const {
    return Delay + static_cast<double>(PassCount()) * Duration;
  }

  // Moves the clock forward to t, showing values and running callbacks that come due.
  void AdvanceTo(double t);
  // Shows the values at clock t without running callbacks (a sequence playing backwards).
  void Seek(double t);
  // Jumps to the end now, running what the jump passes, then the completion callback.
  void CompleteNow();
  // Dies without running anything.
  void Kill();
  // Back to the start values and the start of the clock (a sequence loop restarting).
  void Rewind();

 protected:
  virtual void Begin() {}
  // Shows pass `pass` at progress p in [0, 1] along the pass's playing direction.
  virtual void Sample(double p, int64_t pass, bool fresh) = 0;
  virtual void OnNewPass(int64_t /*pass*/) {}
  virtual void Restore() {}
  virtual float Distance() const { return 0.0f; }
  virtual void Release() { OnComplete = nullptr; }

 private:
  bool OwnerGone() const;
  void Complete();
  void BeginIfNeeded();
};

// Animates up to four floats from their values at the start to fixed end values.
class ValueTween final : public TweenCore {
 public:
  using Values = std::array<float, 4>;
  int Dims = 1;
  Values Start{};
  Values End{};
  std::function<Values()> Get;
  std::function<void(const Values&)> Set;

 protected:
  void Begin() override;
  void Sample(double p, int64_t pass, bool fresh) override;
  void Restore() override;
  float Distance() const override;
  void Release() override;
};

// A timeline of tweens, intervals and callbacks.
class SequenceTween final : public TweenCore {
 public:
  enum class ItemKind { Append, Join, Interval, Callback };
  struct Item {
    ItemKind Kind = ItemKind::Append;
    std::shared_ptr<TweenCore> Tween;
    float Interval = 0.0f;
    std::function<void()> Callback;
    double Offset = 0.0;  // laid out when the sequence begins
    bool Fired = false;
  };
  std::vector<Item> Items;
  double LastT = 0.0;  // the timeline time shown last

  double TotalDuration() const override;

 protected:
  void Begin() override;
  void Sample(double p, int64_t pass, bool fresh) override;
  void OnNewPass(int64_t pass) override;
  void Restore() override;
  void Release() override;

 private:
  bool Crossed(const Item& item, double t) const;
};

}  // namespace detail
}  // namespace engine
