/*
 * Factories that wrap a node's properties, or a caller's functions, in a getter and a setter and
 * register the resulting core with the node's App. Nothing is read or written at creation: the
 * getter runs when the tween leaves its delay, and the setter at each sample after that. If
 * registration is refused the core is dropped and an empty handle is returned, on which later
 * calls do nothing.
 */
#include "engine/app/Tweens.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/Node.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using Values = detail::ValueTween::Values;

// Sets the owner before the runner takes the core, since the core kills itself when its owner
// reference is empty. Tweens meant for a sequence pass through here too and leave the runner's
// list once they are added to one.
bool Register(Node& owner, const std::shared_ptr<detail::TweenCore>& core) {
  App* app = owner.GetApp();
  if (!app || !owner.IsLive()) {
    Log::Debug("Tween refused: node '" + owner.Name() + "' is not in a live tree");
    return false;
  }
  core->Owner = owner.Ref();
  app->Tweens().Add(core);
  return true;
}

// A tween over `dims` floats of a node; the node pointer is only used while the owner lives.
template <class Get, class Set>
std::shared_ptr<detail::TweenCore> MakeValue(Node& node, int dims, Values end, float duration,
                                             Get get, Set set) {
  auto core = std::make_shared<detail::ValueTween>();
  core->Dims = dims;
  core->End = end;
  core->Duration = duration;
  Node* target = &node;
  core->Get = [target, get] { return get(*target); };
  core->Set = [target, set](const Values& v) { set(*target, v); };
  // On refusal the only reference to the core goes away here, together with its closures.
  if (!Register(node, core)) return nullptr;
  return core;
}

}  // namespace

Tween Tweens::Wrap(std::shared_ptr<detail::TweenCore> core) {
  return core ? Tween(std::move(core)) : Tween();
}

Tween Tweens::Move(Node& node, float x, float y, float duration) {
  // Two dimensions keep the padding zeros out of both the easing and the speed distance. Going
  // from (0, 0) to (3, 4) covers 5 units, so a speed of 10 takes half a second.
  return Wrap(MakeValue(
      node, 2, {x, y, 0, 0}, duration,
      [](Node& n) {
        return Values{n.X, n.Y, 0, 0};
      },
      [](Node& n, const Values& v) {
        n.X = v[0];
        n.Y = v[1];
      }));
}

Tween Tweens::Resize(Node& node, float width, float height, float duration) {
  return Wrap(MakeValue(
      node, 2, {width, height, 0, 0}, duration,
      [](Node& n) {
        return Values{n.Width, n.Height, 0, 0};
      },
      [](Node& n, const Values& v) {
        n.Width = v[0];
        n.Height = v[1];
      }));
}

Tween Tweens::Scale(Node& node, float x, float y, float duration) {
  return Wrap(MakeValue(
      node, 2, {x, y, 0, 0}, duration,
      [](Node& n) {
        return Values{n.ScaleX, n.ScaleY, 0, 0};
      },
      [](Node& n, const Values& v) {
        n.ScaleX = v[0];
        n.ScaleY = v[1];
      }));
}

// Angles are plain numbers here: from 350 to 10 the node turns back through 180 and does not take
// the short way round.
Tween Tweens::Rotate(Node& node, float degrees, float duration) {
  return Wrap(MakeValue(
      node, 1, {degrees, 0, 0, 0}, duration,
      [](Node& n) {
        return Values{n.Rotation, 0, 0, 0};
      },
      [](Node& n, const Values& v) { n.Rotation = v[0]; }));
}

Tween Tweens::Fade(Node& node, float opacity, float duration) {
  return Wrap(MakeValue(
      node, 1, {opacity, 0, 0, 0}, duration,
      [](Node& n) {
        return Values{n.Opacity, 0, 0, 0};
      },
      [](Node& n, const Values& v) { n.Opacity = v[0]; }));
}

// All four channels are eased together, alpha included, and a speed is measured across the four of
// them.
Tween Tweens::Colour(Node& node, Color to, float duration) {
  return Wrap(MakeValue(
      node, 4, {to.R, to.G, to.B, to.A}, duration,
      [](Node& n) {
        return Values{n.Tint.R, n.Tint.G, n.Tint.B, n.Tint.A};
      },
      [](Node& n, const Values& v) {
        n.Tint = Color{v[0], v[1], v[2], v[3]};
      }));
}

Tween Tweens::Float(Node& owner, std::function<float()> get, std::function<void(float)> set,
                    float to, float duration) {
  auto core = std::make_shared<detail::ValueTween>();
  core->End = {to, 0, 0, 0};
  core->Duration = duration;
  // Without a getter the start value stays 0. Without a setter the tween shows nothing but still
  // runs its time and completes.
  if (get) core->Get = [get = std::move(get)] { return Values{get(), 0, 0, 0}; };
  if (set) core->Set = [set = std::move(set)](const Values& v) { set(v[0]); };
  if (!Register(owner, core)) return Tween();
  return Tween(core);
}

Tween Tweens::Float(Node& owner, float from, float to, float duration,
                    std::function<void(float)> set) {
  // The constant getter makes every begin start at the given value; during a delay the setter is
  // not called yet.
  return Float(
      owner, [from] { return from; }, std::move(set), to, duration);
}

Sequence Tweens::NewSequence(Node& owner) {
  auto core = std::make_shared<detail::SequenceTween>();
  // The empty sequence is registered at once, so its items have to be added before the runner
  // first advances it past its delay.
  if (!Register(owner, core)) return Sequence();
  return Sequence(core);
}

void Tweens::KillAll(Node& owner, bool complete) {
  App* app = owner.GetApp();
  if (!app) return;
  // The silent path also reaches tweens already inside a sequence, while completing leaves those
  // to the sequence that holds them.
  if (!complete) {
    app->Tweens().KillOwnedBy(&owner);
    return;
  }
  app->Tweens().CompleteOwnedBy(&owner);
}

std::size_t Tweens::ActiveCount(const Node& owner) {
  App* app = owner.GetApp();
  return app ? app->Tweens().ActiveCount(&owner) : 0;
}

}  // namespace engine
