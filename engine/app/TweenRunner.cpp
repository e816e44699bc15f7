/*
 * Keeps the list of registered tweens and moves each free one forward by the frame's dt. Callbacks
 * can come back into the runner while it iterates, so loops go by index and ended tweens are
 * removed only when no guarded loop is running. Tweens taken into a sequence are left to that
 * sequence.
 */
#include "engine/app/TweenRunner.h"

#include <algorithm>

namespace engine {

// Handles may outlive the runner; killing the tweens makes them report inactive.
TweenRunner::~TweenRunner() {
  KillAll();
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
  tween->BornFrame = frame_.Frame;
  tween->BornInStep = frame_.InStep;
  tweens_.push_back(std::move(tween));
}

void TweenRunner::Advance(float dt) {
  {
    struct Busy {
      int& count;
      explicit Busy(int& c) : count(c) { ++count; }
      ~Busy() { --count; }
    } busy(busy_);
    // By index: callbacks may add tweens, which then get their first (zero) advance here.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
      // Holds its own reference, because a callback that adds a tween can reallocate the vector.
      const std::shared_ptr<detail::TweenCore> tween = tweens_[i];
      if (!tween->IsActive() || tween->InSequence) continue;
      // A tween made outside a Step is not held back and gets the full dt on its first advance.
      const bool bornNow = tween->BornInStep && tween->BornFrame == frame_.Frame;
      tween->AdvanceTo(tween->Elapsed + (bornNow ? 0.0 : static_cast<double>(dt)));
    }
  }
  SweepIfIdle();
}

void TweenRunner::KillOwnedBy(const Node* owner) {
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    const std::shared_ptr<detail::TweenCore> tween = tweens_[i];
    if (tween->Owner.Get() == owner) tween->Kill();
  }
  SweepIfIdle();
}

void TweenRunner::CompleteOwnedBy(const Node* owner) {
  {
    struct Busy {
      int& count;
      explicit Busy(int& c) : count(c) { ++count; }
      ~Busy() { --count; }
    } busy(busy_);
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
      const std::shared_ptr<detail::TweenCore> tween = tweens_[i];
      // Children are left to their sequence, whose own completion plays them in timeline order.
      if (!tween->InSequence && tween->Owner.Get() == owner) tween->CompleteNow();
    }
  }
  SweepIfIdle();
}

void TweenRunner::KillAll() {
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    const std::shared_ptr<detail::TweenCore> tween = tweens_[i];
    tween->Kill();
  }
  SweepIfIdle();
}

void TweenRunner::SweepIfIdle() {
  // Erasing during an outer loop would shift the indexes and skip tweens; that loop sweeps once
  // its guard is gone.
  if (busy_ > 0) return;
  std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenCore>& t) {
    return !t->IsActive() || t->InSequence;
  });
}

std::size_t TweenRunner::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
    return t->IsActive() && !t->InSequence;
  }));
}

std::size_t TweenRunner::ActiveCount(const Node* owner) const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [owner](const auto& t) {
        return t->IsActive() && !t->InSequence && t->Owner.Get() == owner;
      }));
}

}  // namespace engine
