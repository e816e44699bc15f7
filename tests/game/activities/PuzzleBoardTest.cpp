#include "game/activities/PuzzleBoard.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/base/Random.h"

namespace tolvarin {
namespace {

TEST(PuzzleBoardTest, SizesAndStepLimits) {
  struct Case {
    int Size, Side, MaxStep;
  };
  const Case cases[] = {{0, 4, 18}, {1, 5, 45}, {2, 6, 85}, {3, 4, 20}, {-1, 4, 20}};
  for (const Case& c : cases) {
    PuzzleBoard board(c.Size);
    EXPECT_EQ(board.Side(), c.Side) << c.Size;
    EXPECT_EQ(board.MaxStep(), c.MaxStep) << c.Size;
    EXPECT_TRUE(board.Solved());
  }
}

TEST(PuzzleBoardTest, TheCornerTilesOfA4x4BoardShowTheCornersOfThePicture) {
  PuzzleBoard board(0);
  struct Corner {
    int Tile;
    float Left, Bottom;
  };
  // Column by column from the bottom left.
  const Corner corners[] = {
      {0, 0.0f, 0.0f}, {3, 0.0f, 0.75f}, {12, 0.75f, 0.0f}, {15, 0.75f, 0.75f}};
  for (const Corner& c : corners) {
    const PuzzleBoard::Square s = board.SquareOf(c.Tile);
    EXPECT_FLOAT_EQ(s.Left, c.Left) << c.Tile;
    EXPECT_FLOAT_EQ(s.Bottom, c.Bottom) << c.Tile;
    EXPECT_FLOAT_EQ(s.Size, 0.25f);
  }
}

TEST(PuzzleBoardTest, AShuffleKeepsEveryTileOnce) {
  engine::Random::Seed(7);
  PuzzleBoard board(2);
  board.Shuffle();
  std::vector<int> seen(36, 0);
  for (int k = 0; k < 36; ++k)
    ++seen[static_cast<std::size_t>(board.TileAt(k))];
  for (int n : seen)
    EXPECT_EQ(n, 1);
  EXPECT_FALSE(board.Solved());
  EXPECT_EQ(board.Step(), 0);
}

// A board two swaps from solved: tiles 0 and 1, and 2 and 3, are in each other's places.
PuzzleBoard Scrambled() {
  PuzzleBoard board(0);
  std::vector<int> order(16);
  std::iota(order.begin(), order.end(), 0);
  std::swap(order[0], order[1]);
  std::swap(order[2], order[3]);
  EXPECT_TRUE(board.SetOrder(order));
  return board;
}

TEST(PuzzleBoardTest, StepsCountOnlyRealSwapsAndTheResultIsDecidedOnce) {
  PuzzleBoard board = Scrambled();
  EXPECT_FALSE(board.Swap(5, 5));   // on itself
  EXPECT_FALSE(board.Swap(5, 99));  // off the board
  EXPECT_EQ(board.Step(), 0);

  // 17 swaps that leave the board unsolved, then the 18th solves it: success.
  for (int i = 0; i < 16; ++i)
    ASSERT_TRUE(board.Swap(4, 5));
  ASSERT_TRUE(board.Swap(0, 1));
  EXPECT_EQ(board.State(), PuzzleBoard::Result::Playing);
  EXPECT_TRUE(board.Swap(2, 3));
  EXPECT_EQ(board.Step(), 18);
  EXPECT_EQ(board.State(), PuzzleBoard::Result::Success);
  // Nothing after the result.
  EXPECT_FALSE(board.Swap(2, 3));
  board.GiveUp();
  EXPECT_EQ(board.State(), PuzzleBoard::Result::Success);

  // The 18th swap that does not solve it fails.
  PuzzleBoard failing = Scrambled();
  for (int i = 0; i < 16; ++i)
    ASSERT_TRUE(failing.Swap(4, 5));
  ASSERT_TRUE(failing.Swap(0, 1));
  EXPECT_TRUE(failing.Swap(4, 6));
  EXPECT_EQ(failing.State(), PuzzleBoard::Result::Fail);

  PuzzleBoard givenUp = Scrambled();
  givenUp.GiveUp();
  EXPECT_EQ(givenUp.State(), PuzzleBoard::Result::Fail);
  EXPECT_FALSE(givenUp.SetOrder({1, 2, 3}));
}

}  // namespace
}  // namespace tolvarin
