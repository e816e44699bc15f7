/*
 * Exercises the rules of a game of hands played for coins: which hand wins, which coin inserts are
 * refused, what a spin shows and how rounds add up to a match. The last hand of a spin serves as
 * the opponent's hand in a round. Spins draw from a shared random generator, so the tests that use
 * them seed it first and their runs repeat.
 */
#include "game/activities/CasinoRules.h"

#include <gtest/gtest.h>

#include "engine/base/Random.h"

namespace tolvarin::casino {
namespace {

TEST(CasinoRulesTest, AllNinePairsOfHands) {
  // Rows: the player's hand; columns: the opponent's. Equal hands never meet in a game.
  const bool wins[3][3] = {
      {false, false, true},  // 石头 beats 剪刀
      {true, false, false},  // 布 beats 石头
      {false, true, false},  // 剪刀 beats 布
  };
  for (int p = 0; p < 3; ++p) {
    for (int o = 0; o < 3; ++o)
      EXPECT_EQ(PlayerWins(p, o), wins[p][o]) << p << " vs " << o;
  }
  EXPECT_STREQ(HandLabel(Stone), "石头");
  EXPECT_STREQ(HandLabel(Cloth), "布");
  EXPECT_STREQ(HandLabel(Scissors), "剪刀");
}

TEST(CasinoRulesTest, CoinInsertRefusalsChangeNothing) {
  struct Case {
    const char* Typed;
    int Carried;
    int Inserted;
    bool Running;
    int Amount;
    const char* Refusal;
    bool Alert;
  };
  // The limit of 500 applies to the total: 300 on top of 300 is refused, 200 on top of 300 is just
  // allowed. A number too large for a 32-bit int gets the same refusal as plain text, and the
  // amount is 0 in each refusal.
  const Case cases[] = {
      {"1", 10, 0, false, 1, "", false},
      {"300", 600, 0, false, 300, "", false},
      {"300", 300, 300, false, 0, "投币数量不得超过500币！", false},
      {"500", 500, 0, false, 500, "", false},
      {"200", 500, 300, false, 200, "", false},
      {"0", 10, 0, false, 0, "请输入正确数值！", true},
      {"-100", 10, 0, false, 0, "请输入正确数值！", true},
      {"1.5", 10, 0, false, 0, "请输入正确数值！", true},
      {" 12 ", 20, 0, false, 12, "", false},
      {"abc", 10, 0, false, 0, "请输入正确数值！", true},
      {"99999999999", 10, 0, false, 0, "请输入正确数值！", true},
      {"11", 10, 0, false, 0, "超出最大数量，当前拥有幸运币：10", false},
      {"1", 10, 100, true, 0, "游戏已开始！", false},
  };
  for (const Case& c : cases) {
    const CoinInsert out = CheckInsert(c.Typed, c.Carried, c.Inserted, c.Running);
    EXPECT_EQ(out.Amount, c.Amount) << c.Typed;
    EXPECT_EQ(out.Refusal, c.Refusal) << c.Typed;
    EXPECT_EQ(out.Alert, c.Alert) << c.Typed;
  }
}

TEST(CasinoRulesTest, TheSpinNeverEndsOnThePlayersHandAndNeverRepeatsAHand) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    engine::Random::Seed(seed);
    // The hand cycles with period 3 and the second argument, -1 to 2, with period 4, so 300 seeds
    // run through all 12 combinations 25 times.
    const int player = static_cast<int>(seed % 3);
    const std::vector<int> shown = Spin(player, static_cast<int>(seed % 4) - 1);
    ASSERT_GE(shown.size(), static_cast<std::size_t>(SpinCount));
    ASSERT_LE(shown.size(), static_cast<std::size_t>(SpinCount + 2));
    EXPECT_NE(shown.back(), player) << seed;
    for (std::size_t i = 1; i < shown.size(); ++i)
      EXPECT_NE(shown[i], shown[i - 1]) << seed;
  }
}

TEST(CasinoRulesTest, SeededMatchesLastTwoOrThreeRoundsWithTheBannerScoresOpponentFirst) {
  bool sawTwo = false;
  bool sawThree = false;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    engine::Random::Seed(seed);
    Match match;
    EXPECT_EQ(Banner(match), "第一回合\n对手0 : 玩家0");
    int rounds = 0;
    // A spin doesn't end on the player's hand, so no round is drawn; the first side to two wins
    // ends the match after two rounds, or after three at 2 to 1.
    while (!match.Over()) {
      const int player = engine::Random::Range(0, 3);
      const int opponent = Spin(player).back();
      match.Round(player, opponent);
      ++rounds;
    }
    EXPECT_TRUE(rounds == 2 || rounds == 3) << seed;
    EXPECT_TRUE(match.PlayerWins() == 2 || match.OpponentWins() == 2);
    sawTwo = sawTwo || rounds == 2;
    sawThree = sawThree || rounds == 3;
  }
  EXPECT_TRUE(sawTwo && sawThree);

  Match match;
  match.Round(Stone, Cloth);  // lost
  // A loss reads as 1 and a win as 0, so the value must not be taken as a yes for winning.
  EXPECT_EQ(match.LastResult(), 1);
  match.Round(Stone, Scissors);  // won
  EXPECT_EQ(match.LastResult(), 0);
  EXPECT_EQ(Banner(match), "第三回合\n对手1 : 玩家1");
}

}  // namespace
}  // namespace tolvarin::casino
