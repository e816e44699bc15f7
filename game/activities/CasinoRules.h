#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvarin::casino {

// The hands of the hand game. Each beats the next one round: 石头 beats 剪刀, 剪刀 beats 布,
// 布 beats 石头.
enum Hand { Stone = 0, Cloth = 1, Scissors = 2 };
inline constexpr int HandCount = 3;
const char* HandLabel(int hand);
// Whether the player's hand beats the opponent's (equal hands never meet: the spin avoids them).
bool PlayerWins(int player, int opponent);

inline constexpr int MaxInserted = 500;
// What inserting `typed` coins comes to, carrying `carried` lucky coins with `inserted` already
// in the machine. Empty Refusal: `Amount` may go in. Alert: the refusal is shown as an alert.
struct CoinInsert {
  int Amount = 0;
  std::string Refusal;
  bool Alert = false;
};
CoinInsert CheckInsert(std::string_view typed, int carried, int inserted, bool gameRunning);

// The opponent's spin: ten hands, each drawn again until it differs from the one shown before,
// then more the same way until the shown hand differs from the player's. The last is the
// opponent's hand. `before` is the hand shown before the spin (-1 for none).
inline constexpr int SpinCount = 10;
std::vector<int> Spin(int playerHand, int before = -1);

// A best-of-three match: two round wins end it, and with no ties it lasts two or three rounds.
class Match {
 public:
  int Turn() const { return turn_; }
  int PlayerWins() const { return playerWins_; }
  int OpponentWins() const { return opponentWins_; }
  // 0: the player won the last round, 1: the opponent did.
  int LastResult() const { return lastResult_; }
  bool Over() const { return turn_ > 3 || playerWins_ > 1 || opponentWins_ > 1; }
  bool PlayerWon() const { return playerWins_ > 1; }
  // Plays one round; true when the player won it.
  bool Round(int player, int opponent);

 private:
  int turn_ = 1;
  int playerWins_ = 0;
  int opponentWins_ = 0;
  int lastResult_ = 0;
};

// "第一回合\n对手0 : 玩家0": the opponent's score first.
std::string Banner(const Match& match);

enum class Pool {
  NpcStart,
  PlayerStart,
  NpcSuccess,
  PlayerSuccess,
  NpcFail,
  PlayerFail,
  NpcFinalSuccess,
  PlayerFinalSuccess,
  NpcFinalFail,
  PlayerFinalFail,
};
const std::vector<std::string>& Lines(Pool pool);
// One line of the pool, drawn uniformly.
std::string PickLine(Pool pool);

}  // namespace tolvarin::casino
