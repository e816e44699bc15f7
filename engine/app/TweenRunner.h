#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/app/FrameInfo.h"
#include "engine/app/TweenCore.h"

namespace engine {

class Node;

// Advances the tweens of one App in its tween phase. A tween made during a Step is first
// advanced by 0 in that Step's tween phase (so a zero-length tween ends in the Step that
// made it); from the next Step on by each dt.
class TweenRunner {
 public:
  explicit TweenRunner(const FrameInfo& frame) : frame_(frame) {}
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  void Add(std::shared_ptr<detail::TweenCore> tween);
  void Advance(float dt);
  // Silently ends the tweens owned by this node (the node is going away).
  void KillOwnedBy(const Node* owner);
  // Jumps the tweens owned by this node to their ends, running their callbacks.
  void CompleteOwnedBy(const Node* owner);
  void KillAll();
  std::size_t ActiveCount() const;
  std::size_t ActiveCount(const Node* owner) const;

 private:
  void SweepIfIdle();

  const FrameInfo& frame_;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  int busy_ = 0;
};

}  // namespace engine
