#pragma once

#include <string>
#include <vector>

#include "game/activities/ActivityLog.h"
#include "game/activities/QualityWalk.h"
#include "game/activities/SpotTools.h"
#include "game/battle/BattleRewardData.h"

namespace tolvarin {

// The rules of fishing at a spot: the rod, casting, the water, pulling and judging the catch,
// and the bulk catch of the idle cards. The progress bars are the window's.
class FishGame {
 public:
  static constexpr const char* SpotNames[3] = {"映雪湖垂钓台", "海上公园垂钓台", "鸡鸣岛垂钓台"};
  static constexpr const char* Precious[3] = {"鲍鱼", "海参", "海参"};
  static constexpr float RodDivisors[3] = {6, 8, 7};
  static constexpr float CastSeconds = 1.2f;
  static constexpr float WaterSeconds = 1.5f;
  static constexpr int TpCost = 2;
  static constexpr const char* Bounty = "捕鱼达人";

  struct Water {
    int Kind;
    float Min, Max;
    const char* Line;
  };
  // The row of the water table for a draw r in [0, 1].
  static const Water& WaterFor(float r);

  int mapId = 0;
  // -1 idle, 0 casting, 1 line out, 2 pulling.
  int State = -1;
  float m_time = 0;
  int WaterKind = 0;
  float RateWater = 0;
  std::vector<float> RateArray;
  float RateTotal = 0;
  SpotTools::Pools pools;
  ActivityTally resultDict;
  ActivityLog log;

  static std::vector<std::string> Fish0();
  static std::vector<std::string> Fish1();

  void DataInit(int id);
  void AddRod(const std::string& rod);
  std::string RodName() const;
  // The chosen rod's bonus (fraction) and its position in the rod table (-1 without one).
  float RodBonus() const;
  int RodIndex() const;
  void UpdateRate();
  // "xx.xx%".
  std::string RateText() const;

  // Whether the cast begins (the window then shows "下杆中" and calls LineOut).
  bool StartFishing();
  void LineOut();
  // The water while the line is out; true when it changed.
  bool Update(float dt);
  // Whether the pull begins (the window then shows "收杆中" and calls Judge).
  bool FinishFishing();
  // Judges with v, then back to idle with calm water. The line logged.
  std::string Judge();
  std::string Judge(float v);

  // The catch's quality shift.
  static float Shift(float rodBonus, int rodIndex, float rateWater);
  static QualityWalk::Weights Weights(float s);
  static float PreciousChance(float s, int waterKind);
  // The line of a miss drawn at v when the 15 % "nothing" did not come (money and items given).
  static std::string MissLine(float v);
  static BattleRewardData MultiGet(int mapId, int multi);
};

}  // namespace tolvarin
