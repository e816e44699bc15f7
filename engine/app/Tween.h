#pragma once

#include <functional>
#include <memory>

#include "engine/app/Easing.h"
#include "engine/app/TweenCore.h"

namespace engine {

// A handle to a tween; cheap to copy. Every call on a tween that has ended is a no-op.
// Configure a tween in the frame it is made: settings apply when it begins (leaves its delay).
class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // count < 0 loops for ever; a yoyo loop is one half (forward or back).
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Reads the duration given at creation as a speed in units per second.
  Tween& SetSpeedBased(bool on = true);
  Tween& OnComplete(std::function<void()> callback);

  // complete: jump to the end values and run the completion callback now; otherwise
  // stop where it is and run nothing.
  void Kill(bool complete = false);

  bool IsActive() const { return core_ && core_->IsActive(); }
  // Seconds per loop (known for a speed-based tween once it began).
  float Duration() const { return core_ ? core_->Duration : 0.0f; }

 protected:
  friend class Tweens;
  friend class Sequence;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of tweens: Append plays after what is there, Join alongside the last appended,
// AppendInterval waits, AppendCallback runs at that point. Build it in the frame it is made.
// Loops restart the whole timeline, or play it back and forth (yoyo); the tweens' own
// completion callbacks run on the first forward play only in a yoyo sequence.
class Sequence : public Tween {
 public:
  Sequence() = default;

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);

 private:
  friend class Tweens;
  explicit Sequence(std::shared_ptr<detail::SequenceTween> core);
  Sequence& Add(detail::SequenceTween::ItemKind kind, const Tween& tween);
  detail::SequenceTween* Timeline() const;
};

}  // namespace engine
