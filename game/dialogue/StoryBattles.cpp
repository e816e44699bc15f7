#include "game/dialogue/StoryBattles.h"

namespace tolvarin {

StoryBattle StoryBattleOf(const std::string& story) {
  struct Row {
    const char* Story;
    StoryBattle Battle;
  };
  static const std::vector<Row> rows = {
      {"猴子猴孙鬼祟战斗", {{"鬼祟的猴子"}, 1.5f}},
      {"鬼祟的猴子教训", {{"鬼祟的猴子"}, 2.0f}},
      {"书店偷书战斗", {{"书店老板"}, 2.0f}},
      {"偷蛋特殊", {{"母鸡"}, 1.5f}},
      {"火车情侣的请求", {{"商业街流氓", "火车小混混", "火车小混混", "火车小混混"}, 1.5f}},
      {"游戏开始", {{"火车小混混", "火车小混混"}, 1.0f}},
      {"我就是管不住手混混", {{"商业街小混混", "火车小混混"}, 1.0f}},
      {"武痴的挑战", {{"商业街小混混", "火车小混混"}, 1.0f}},
      {"新开的宠物店猫", {{"四号楼"}, 1.0f}},
      {"樱园的小偷", {{"崔乐"}, 1.0f}},
  };
  for (const Row& row : rows) {
    if (story == row.Story) return row.Battle;
  }
  return {};
}

}  // namespace tolvarin
