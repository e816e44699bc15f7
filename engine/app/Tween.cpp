/*
 * Handles that configure and build tweens by writing straight into a shared core, so copies of one
 * handle act on the same tween. Timing settings are accepted only until the core has begun. A
 * Sequence checks each tween it is given, marks it as its own and queues it as an item. Offsets
 * are not worked out here but when the sequence begins, so the order of the calls is what fixes
 * the timeline.
 */
#include "engine/app/Tween.h"

#include "engine/base/Log.h"

namespace engine {

// The ease is read at each sample of a value tween, so unlike the delay and loops it may change
// midway.
Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->EaseKind = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (core_ && !core_->Begun) core_->Delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (core_ && !core_->Begun) {
    // Zero becomes one pass, while a negative count is stored as it is and read later as endless.
    core_->Loops = count == 0 ? 1 : count;
    core_->Loop = type;
  }
  return *this;
}

Tween& Tween::SetSpeedBased(bool on) {
  if (!core_ || core_->Begun) return *this;
  if (on && core_->InSequence) {
    Log::Debug("Tween: a tween inside a sequence cannot be speed-based; its duration is kept");
    return *this;
  }
  core_->SpeedBased = on;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_ && core_->IsActive()) core_->OnComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!core_) return;
  // A completion callback may reassign this handle, so the local copy keeps the core alive until
  // the call returns.
  const std::shared_ptr<detail::TweenCore> keep = core_;
  if (complete) {
    keep->CompleteNow();
  } else {
    keep->Kill();
  }
}

Sequence::Sequence(std::shared_ptr<detail::SequenceTween> core) : Tween(std::move(core)) {}

detail::SequenceTween* Sequence::Timeline() const {
  return static_cast<detail::SequenceTween*>(core_.get());
}

Sequence& Sequence::Add(detail::SequenceTween::ItemKind kind, const Tween& tween) {
  detail::SequenceTween* timeline = Timeline();
  if (!timeline || !timeline->IsActive()) return *this;
  if (timeline->Begun) {
    Log::Debug("Sequence: cannot add to a sequence that has begun");
    return *this;
  }
  const std::shared_ptr<detail::TweenCore>& child = tween.core_;
  if (!child || !child->IsActive()) return *this;
  if (child->Begun || child->InSequence || child.get() == timeline) {
    Log::Debug("Sequence: a tween that has begun or belongs to a sequence cannot be added");
    return *this;
  }
  // The layout reads a child's length before the child begins, when a speed has not yet been
  // turned into seconds.
  if (child->SpeedBased) {
    Log::Debug("Sequence: a speed-based tween is played with its duration as seconds");
    child->SpeedBased = false;
  }
  // From now on the runner skips this tween and drops it at its next sweep; the item below keeps
  // it alive.
  child->InSequence = true;
  detail::SequenceTween::Item item;
  item.Kind = kind;
  item.Tween = child;
  timeline->Items.push_back(std::move(item));
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
  return Add(detail::SequenceTween::ItemKind::Append, tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  return Add(detail::SequenceTween::ItemKind::Join, tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
  detail::SequenceTween* timeline = Timeline();
  if (!timeline || !timeline->IsActive() || timeline->Begun) return *this;
  detail::SequenceTween::Item item;
  item.Kind = detail::SequenceTween::ItemKind::Interval;
  item.Interval = seconds;
  timeline->Items.push_back(std::move(item));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  detail::SequenceTween* timeline = Timeline();
  if (!timeline || !timeline->IsActive() || timeline->Begun) return *this;
  detail::SequenceTween::Item item;
  item.Kind = detail::SequenceTween::ItemKind::Callback;
  item.Callback = std::move(callback);
  timeline->Items.push_back(std::move(item));
  return *this;
}

}  // namespace engine
