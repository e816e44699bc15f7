#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/app/Color.h"
#include "engine/app/Tween.h"

namespace engine {

class Node;

// Makes tweens on a node of a live tree. A tween belongs to its node: it keeps running while
// the node is inactive and dies (silently) with it. On a node that is not in a live tree
// nothing is made and an inert handle comes back.
class Tweens {
 public:
  static Tween Move(Node& node, float x, float y, float duration);
  static Tween Resize(Node& node, float width, float height, float duration);
  static Tween Scale(Node& node, float x, float y, float duration);
  static Tween Rotate(Node& node, float degrees, float duration);
  static Tween Fade(Node& node, float opacity, float duration);
  static Tween Colour(Node& node, Color to, float duration);
  // Any float through a setter, starting from the getter's value when the tween begins.
  static Tween Float(Node& owner, std::function<float()> get, std::function<void(float)> set,
                     float to, float duration);
  // Any float through a setter, from a fixed start value.
  static Tween Float(Node& owner, float from, float to, float duration,
                     std::function<void(float)> set);
  static Sequence NewSequence(Node& owner);

  // Ends every tween of the node (complete: jump each to its end with its callback).
  static void KillAll(Node& owner, bool complete = false);
  static std::size_t ActiveCount(const Node& owner);

 private:
  static Tween Wrap(std::shared_ptr<detail::TweenCore> core);
};

}  // namespace engine
