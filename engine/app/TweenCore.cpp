/*
 * Turns an absolute clock time into a pass and a progress within it, then shows that state through
 * the virtual Sample. A value tween eases its floats and hands them to a setter; a sequence passes
 * the time on to its children, by AdvanceTo when playing and by Seek when only showing. Complete
 * and Kill end a tween and release its closures, except that a completed child stays usable so its
 * sequence can replay it. Setters and callbacks may kill the tween being sampled, so activity is
 * checked again after such calls.
 */
#include "engine/app/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// Clock sums of float steps land a hair short of exact ends; this keeps an end from
// slipping into the next frame.
constexpr double kSlack = 1e-6;

// A pathological dt over tiny passes must not loop forever: skip whole passes in pairs
// (keeping the yoyo direction) once this many are crossed at once.
constexpr int64_t kMaxPassesPerAdvance = 1000;

}  // namespace

bool TweenCore::OwnerGone() const {
  return !Owner;
}

void TweenCore::BeginIfNeeded() {
  if (Begun) return;
  Begun = true;
  Begin();
  // Distance needs the start values that Begin has just captured: 100 units at a speed of 50
  // become a duration of 2 seconds.
  if (SpeedBased) {
    const float speed = Duration;
    Duration = speed > 0.0f ? Distance() / speed : 0.0f;
  }
}

void TweenCore::Complete() {
  Completed = true;
  // A child of a sequence stays alive and keeps its setters, since a later pass may rewind or seek
  // it. A free tween is marked dead before its callback, so a Kill from inside that callback does
  // nothing.
  if (!InSequence) Alive = false;
  if (OnComplete) {
    auto callback = OnComplete;  // the callback may replace or clear OnComplete
    callback();
  }
  if (!InSequence) Release();
}

void TweenCore::Kill() {
  if (!Alive) return;
  Alive = false;
  Release();
}

void TweenCore::Rewind() {
  if (!Alive) return;
  // Start values exist only once the tween has begun. Begun is left set, so a replay starts from
  // the values captured the first time.
  if (Begun && !OwnerGone()) Restore();
  Pass = 0;
  Completed = false;
  Elapsed = 0.0;
}

void TweenCore::AdvanceTo(double t) {
  if (!IsActive()) return;
  if (OwnerGone()) {
    Kill();
    return;
  }
  Elapsed = t;
  if (t + kSlack < Delay) return;
  BeginIfNeeded();
  const double d = Duration;
  const double local = std::max(0.0, t - Delay);
  const int64_t passes = PassCount();
  const bool finished =
      !Endless() && (d <= 0.0 || local + kSlack >= static_cast<double>(passes) * d);
  // A pass owns its end: at exactly k passes the tween shows the end of pass k - 1.
  int64_t target = passes - 1;
  // With d = 2 and three passes, a local time of 4 gives ceil(1.9999995) - 1 = 1, so pass 1 is
  // shown at its end rather than pass 2 at its start.
  if (!finished) {
    target = d <= 0.0 || local <= kSlack
                 ? 0
                 : std::max<int64_t>(0, static_cast<int64_t>(std::ceil((local - kSlack) / d)) - 1);
  }
  // From pass 0 with target 5000 this adds 4998, an even number, and leaves two passes to be
  // played in full below.
  if (target - Pass > kMaxPassesPerAdvance) Pass += ((target - Pass - 2) / 2) * 2;
  while (Pass < target) {
    Sample(1.0, Pass, true);
    if (!IsActive()) return;
    ++Pass;
    OnNewPass(Pass);
  }
  // An endless tween without length has no pass to move through, so it shows its end and completes
  // at once.
  if (finished || (Endless() && d <= 0.0)) {
    Sample(1.0, Pass, true);
    if (IsActive()) Complete();
    return;
  }
  const double p = std::clamp((local - static_cast<double>(Pass) * d) / d, 0.0, 1.0);
  Sample(p, Pass, true);
}

// Leaves Elapsed, Pass and Completed alone, so it also works on a child that has completed. A
// child that has not begun has no start values to show and is left out.
void TweenCore::Seek(double t) {
  if (!Alive || !Begun) return;
  if (OwnerGone()) {
    Kill();
    return;
  }
  const double d = Duration;
  const double local = std::max(0.0, t - Delay);
  const int64_t passes = PassCount();
  int64_t pass = passes - 1;
  double p = 1.0;
  if (d > 0.0 && local + kSlack < static_cast<double>(passes) * d) {
    pass = local <= kSlack ? 0 : static_cast<int64_t>(std::ceil((local - kSlack) / d)) - 1;
    pass = std::max<int64_t>(0, pass);
    p = std::clamp((local - static_cast<double>(pass) * d) / d, 0.0, 1.0);
  }
  Sample(p, pass, false);
}

void TweenCore::CompleteNow() {
  if (!IsActive()) return;
  if (OwnerGone()) {
    Kill();
    return;
  }
  BeginIfNeeded();
  // An endless tween has no last pass, so it just finishes the one it is in.
  if (!Endless()) {
    const int64_t last = PassCount() - 1;
    while (Pass < last) {
      Sample(1.0, Pass, true);
      if (!IsActive()) return;
      ++Pass;
      OnNewPass(Pass);
    }
  }
  Sample(1.0, Pass, true);
  if (IsActive()) Complete();
}

// --- ValueTween ---

void ValueTween::Begin() {
  if (Get) Start = Get();
}

void ValueTween::Sample(double p, int64_t pass, bool /*fresh*/) {
  if (!Set) return;
  // Yoyo runs odd passes backwards: a progress of 0.25 in pass 1 is eased as 0.75.
  const float progress = static_cast<float>(Forward(pass) ? p : 1.0 - p);
  const float e = ApplyEase(EaseKind, progress);
  Values v = Start;
  for (int i = 0; i < Dims; ++i)
    v[i] = Start[i] + (End[i] - Start[i]) * e;
  Set(v);
}

void ValueTween::Restore() {
  if (Set) Set(Start);
}

float ValueTween::Distance() const {
  float sum = 0.0f;
  for (int i = 0; i < Dims; ++i)
    sum += (End[i] - Start[i]) * (End[i] - Start[i]);
  return std::sqrt(sum);
}

void ValueTween::Release() {
  TweenCore::Release();
  Get = nullptr;
  Set = nullptr;
}

// --- SequenceTween ---

namespace {

// Walks the items once, reporting each offset and returning the total length. Appending 2 seconds,
// joining 3 and appending 1 gives offsets 0, 0 and 3 and a length of 4. Intervals and callbacks
// leave lastStart alone, so a Join after them still lines up with the last appended tween.
template <class Assign>
double LayOut(const std::vector<SequenceTween::Item>& items, Assign assign) {
  using Kind = SequenceTween::ItemKind;
  double end = 0.0;
  double lastStart = 0.0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const SequenceTween::Item& item = items[i];
    const double length = item.Tween ? item.Tween->TotalDuration() : 0.0;
    double offset = end;
    switch (item.Kind) {
      case Kind::Append:
        offset = end;
        lastStart = offset;
        end = offset + length;
        break;
      case Kind::Join:
        offset = lastStart;
        end = std::max(end, offset + length);
        break;
      case Kind::Interval:
        offset = end;
        end += std::max(0.0f, item.Interval);
        break;
      case Kind::Callback:
        offset = end;
        break;
    }
    assign(i, offset);
  }
  return end;
}

}  // namespace

double SequenceTween::TotalDuration() const {
  // Items can still be added before the sequence begins, so the length is computed afresh until
  // then.
  const double length = Begun ? Duration : LayOut(Items, [](std::size_t, double) {});
  return Delay + static_cast<double>(PassCount()) * length;
}

void SequenceTween::Begin() {
  Duration = static_cast<float>(
      LayOut(Items, [this](std::size_t i, double offset) { Items[i].Offset = offset; }));
}

// Moving from 3 back to 2.5 shows a tween spanning 2 to 4 but not one spanning 0 to 2. The item
// must hold a tween.
bool SequenceTween::Crossed(const Item& item, double t) const {
  // Only tweens whose span the clock moved through are shown again: one that lies wholly
  // outside would overwrite shared properties with stale values.
  const double lo = std::min(LastT, t);
  const double hi = std::max(LastT, t);
  return item.Offset <= hi + kSlack && item.Offset + item.Tween->TotalDuration() >= lo - kSlack;
}

void SequenceTween::Sample(double p, int64_t pass, bool fresh) {
  const double t = (Forward(pass) ? p : 1.0 - p) * Duration;
  const bool play = fresh && (pass == 0 || Loop == LoopType::Restart);
  // Writes LastT on every way out, early returns included, while Crossed still sees the previous
  // time during the loop.
  struct Remember {
    double& last;
    double now;
    ~Remember() { last = now; }
  } remember{LastT, t};
  if (Forward(pass)) {
    for (std::size_t i = 0; i < Items.size(); ++i) {
      Item& item = Items[i];
      if (item.Kind == ItemKind::Callback) {
        if (!item.Fired && t + kSlack >= item.Offset) {
          // Set before the call, and the callback is copied, because it may kill this sequence and
          // destroy the item.
          item.Fired = true;
          auto callback = item.Callback;
          if (callback) callback();
        }
      } else if (item.Tween) {
        // Held here: a callback inside may kill this sequence and drop its items.
        const std::shared_ptr<TweenCore> tween = item.Tween;
        const double offset = item.Offset;
        if (!play) {
          if (Crossed(item, t)) tween->Seek(t - offset);
        } else if (t + kSlack >= offset) {
          // A tween is first advanced when the timeline reaches it, so it captures its start
          // values after earlier items have moved the node.
          tween->AdvanceTo(std::max(0.0, t - offset));
        }
      }
      if (!IsActive()) return;
    }
    return;
  }
  // Going from last to first lets the earlier of two crossed tweens write a shared property last.
  for (std::size_t i = Items.size(); i-- > 0;) {
    Item& item = Items[i];
    if (item.Kind == ItemKind::Callback) {
      if (!item.Fired && t <= item.Offset + kSlack) {
        item.Fired = true;
        auto callback = item.Callback;
        if (callback) callback();
      }
    } else if (item.Tween && Crossed(item, t)) {
      const std::shared_ptr<TweenCore> tween = item.Tween;
      tween->Seek(t - item.Offset);
    }
    if (!IsActive()) return;
  }
}

void SequenceTween::OnNewPass(int64_t /*pass*/) {
  for (Item& item : Items)
    item.Fired = false;
  if (Loop == LoopType::Restart) {
    LastT = 0.0;
    // Rewinding in reverse leaves a property shared by several tweens at the start value of the
    // earliest one.
    for (std::size_t i = Items.size(); i-- > 0;) {
      if (const std::shared_ptr<TweenCore> tween = Items[i].Tween) tween->Rewind();
    }
  }
}

void SequenceTween::Restore() {
  LastT = 0.0;
  for (std::size_t i = Items.size(); i-- > 0;) {
    Items[i].Fired = false;
    if (Items[i].Tween) Items[i].Tween->Rewind();
  }
}

void SequenceTween::Release() {
  TweenCore::Release();
  // Items is emptied before the children are killed, so nothing reached from their release can
  // iterate over it.
  std::vector<Item> items = std::move(Items);
  Items.clear();
  for (Item& item : items) {
    if (item.Tween) item.Tween->Kill();
  }
}

}  // namespace engine::detail
