/*
 * Keeps the puzzle's tile order and decides the game. The constructor lays the tiles out solved,
 * and Shuffle or SetOrder rearranges them without touching the step count or the result. Only Swap
 * counts steps, and once Swap or GiveUp has set a result, further swaps are refused.
 */
#include "game/activities/PuzzleBoard.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Random.h"

namespace tolvarin {

int PuzzleBoard::SideOf(int size) {
  switch (size) {
    case 0:
      return 4;
    case 1:
      return 5;
    case 2:
      return 6;
    default:
      return 4;
  }
}

int PuzzleBoard::MaxStepOf(int size) {
  switch (size) {
    case 0:
      return 18;
    case 1:
      return 45;
    case 2:
      return 85;
    default:
      return 20;
  }
}

PuzzleBoard::PuzzleBoard(int size) : side_(SideOf(size)), maxStep_(MaxStepOf(size)) {
  order_.resize(static_cast<std::size_t>(TileCount()));
  std::iota(order_.begin(), order_.end(), 0);
}

int PuzzleBoard::PositionOf(int tile) const {
  const auto it = std::find(order_.begin(), order_.end(), tile);
  return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

PuzzleBoard::Square PuzzleBoard::SquareOf(int tile) const {
  const float n = static_cast<float>(side_);
  return {static_cast<float>(tile / side_) / n, static_cast<float>(tile % side_) / n, 1.0f / n};
}

void PuzzleBoard::Shuffle() {
  const int count = TileCount();
  for (int tile = 0; tile < count; ++tile) {
    const int target = engine::Random::Range(0, count);
    order_.erase(order_.begin() + PositionOf(tile));
    // The list is one shorter after the erase, so the highest target, count - 1, means the end.
    // Moving tile 0 to 2 turns 0 1 2 3 into 1 2 0 3.
    order_.insert(order_.begin() + target, tile);
  }
}

bool PuzzleBoard::SetOrder(const std::vector<int>& order) {
  if (order.size() != order_.size()) return false;
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < static_cast<int>(sorted.size()); ++i) {
    if (sorted[static_cast<std::size_t>(i)] != i) return false;
  }
  order_ = order;
  return true;
}

bool PuzzleBoard::Solved() const {
  for (int k = 0; k < TileCount(); ++k) {
    if (order_[static_cast<std::size_t>(k)] != k) return false;
  }
  return true;
}

bool PuzzleBoard::Swap(int tileA, int tileB) {
  if (result_ != Result::Playing || tileA == tileB) return false;
  const int a = PositionOf(tileA);
  const int b = PositionOf(tileB);
  if (a < 0 || b < 0) return false;
  std::swap(order_[static_cast<std::size_t>(a)], order_[static_cast<std::size_t>(b)]);
  ++step_;
  // Tested before the limit, so a swap that solves the board on the last step still wins.
  if (Solved()) {
    result_ = Result::Success;
  } else if (step_ >= maxStep_) {
    result_ = Result::Fail;
  }
  return true;
}

void PuzzleBoard::GiveUp() {
  if (result_ == Result::Playing) result_ = Result::Fail;
}

}  // namespace tolvarin
