#include "game/activities/CasinoRules.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/base/CountText.h"
#include "game/base/StringHelper.h"

namespace tolvarin::casino {

const char* HandLabel(int hand) {
  switch (hand) {
    case Stone:
      return "石头";
    case Cloth:
      return "布";
    case Scissors:
      return "剪刀";
    default:
      return "";
  }
}

bool PlayerWins(int player, int opponent) {
  return (player == Scissors && opponent == Cloth) || (player == Cloth && opponent == Stone) ||
         (player == Stone && opponent == Scissors);
}

CoinInsert CheckInsert(std::string_view typed, int carried, int inserted, bool gameRunning) {
  CoinInsert out;
  // The stake is fixed when a game starts: coins put in during it would be paid twice.
  if (gameRunning) {
    out.Refusal = "游戏已开始！";
    return out;
  }
  const std::optional<int> amount = ParseCount(typed);
  if (!amount) {
    out.Refusal = "请输入正确数值！";
    out.Alert = true;
    return out;
  }
  if (carried < *amount) {
    out.Refusal = "超出最大数量，当前拥有幸运币：" + std::to_string(carried);
    return out;
  }
  if (static_cast<long long>(inserted) + *amount > MaxInserted) {
    out.Refusal = "投币数量不得超过500币！";
    return out;
  }
  out.Amount = *amount;
  return out;
}

namespace {

// A hand other than `unlike`, drawn again and again; the cap only guards a broken generator.
int DrawUnlike(int unlike) {
  for (int i = 0; i < 100; ++i) {
    const int hand = engine::Random::Range(0, HandCount);
    if (hand != unlike) return hand;
  }
  engine::Log::Debug("casino: the spin found no other hand in 100 draws");
  return (unlike + 1 + HandCount) % HandCount;
}

}  // namespace

std::vector<int> Spin(int playerHand, int before) {
  std::vector<int> shown;
  int last = before;
  for (int i = 0; i < SpinCount; ++i) {
    last = DrawUnlike(last);
    shown.push_back(last);
  }
  // No ties: the spin goes on until it shows another hand than the player's. Each step differs
  // from the one before, so at most two more are needed whatever the draws.
  while (last == playerHand) {
    last = DrawUnlike(last);
    shown.push_back(last);
  }
  return shown;
}

bool Match::Round(int player, int opponent) {
  const bool won = casino::PlayerWins(player, opponent);
  if (won) {
    ++playerWins_;
    lastResult_ = 0;
  } else {
    ++opponentWins_;
    lastResult_ = 1;
  }
  ++turn_;
  return won;
}

std::string Banner(const Match& match) {
  return "第" + StringHelper::ChineseNumber(match.Turn()) + "回合" + "\n对手" +
         std::to_string(match.OpponentWins()) + " : 玩家" + std::to_string(match.PlayerWins());
}

const std::vector<std::string>& Lines(Pool pool) {
  static const std::vector<std::string> kPools[] = {
      {"看来有得玩了~", "我可不会手软哦~", "别想赢过我！", "跟你博弈，根本用不上全力！"},
      {"让我们尽情对决吧~", "放马过来吧~", "今天要赢你个落花流水！", "是骡子是马，拉出来溜溜！"},
      {"哈哈，还是我厉害！", "你也不过如此嘛！", "想赢我？再等几百年吧！"},
      {"嘿嘿，我得一分！", "再接再厉，一举拿下你！", "赢你还不简单？"},
      {"区区一点挫折，不足为虑！", "该死，别太得意了！", "啊啊啊！", "可恶……", "哼，我一定要赢！"},
      {"不能灰心", "好可惜", "没事，还有机会", "哼，你别太得意", "我可不会败给你"},
      {"你这点技术，多回家练练吧！", "哈哈，这局我赢了", "嘿嘿，小孩子输了别哭哦~"},
      {"看来，还是我技高一筹啊！", "这局赢得轻轻松松！", "我才是天选之人！"},
      {"不可能！我怎么会输！", "气死我了，再来一局！", "这局不算，再来我一定赢你！",
       "啊啊啊，你一定作弊了！"},
      {"还是差一点啊……", "三十年河东三十年河西，下次我一定赢你！", "这局没发挥好……", "怎么会……",
       "别灰心，继续加油！"},
  };
  return kPools[static_cast<int>(pool)];
}

std::string PickLine(Pool pool) {
  const std::vector<std::string>& lines = Lines(pool);
  return lines[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))];
}

}  // namespace tolvarin::casino
