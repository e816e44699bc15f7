#pragma once

#include <vector>

namespace tolvarin {

// The board of the picture puzzle: N x N tiles, each with a home square, in positions that
// the player swaps until every tile is home, within a step limit. Positions run column by
// column from the bottom left: position k is column k / N, row k % N counted from the bottom,
// and tile k's home square is position k.
class PuzzleBoard {
 public:
  enum class PuzzleSize { Small = 0, Medium = 1, Large = 2 };
  enum class Result { Playing, Success, Fail };

  // Side and step limit of a size value; any other value is a 4 x 4 board of 20 steps.
  static int SideOf(int size);
  static int MaxStepOf(int size);

  explicit PuzzleBoard(int size = 0);

  int Side() const { return side_; }
  int MaxStep() const { return maxStep_; }
  int Step() const { return step_; }
  Result State() const { return result_; }
  int TileCount() const { return side_ * side_; }

  // The tile at a position and the position of a tile.
  int TileAt(int position) const { return order_[static_cast<std::size_t>(position)]; }
  int PositionOf(int tile) const;
  // The picture square of a tile: left and bottom edge in 0..1, side 1 / N.
  struct Square {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Size = 1.0f;
  };
  Square SquareOf(int tile) const;

  // Every tile in turn moves to a position drawn from 0 .. N x N - 1, shifting the others.
  void Shuffle();
  // Sets the order directly (tests and saves); false when it is not a permutation of the tiles.
  bool SetOrder(const std::vector<int>& order);
  bool Solved() const;

  // A drop of one tile on another: a real swap counts a step, then the result is decided.
  // A drop on itself, off the board or after the result changes nothing. True when swapped.
  bool Swap(int tileA, int tileB);
  // Giving up: the result becomes a failure unless it is decided already.
  void GiveUp();

 private:
  int side_ = 4;
  int maxStep_ = 18;
  int step_ = 0;
  Result result_ = Result::Playing;
  std::vector<int> order_;  // order_[position] = tile
};

}  // namespace tolvarin
