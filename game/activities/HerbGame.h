#pragma once

#include <string>
#include <vector>

#include "game/activities/ActivityLog.h"
#include "game/activities/QualityWalk.h"
#include "game/activities/SpotTools.h"
#include "game/battle/BattleRewardData.h"

namespace tolvarin {

// The rules of a dig at a gathering spot: the shovel, the countdown, the herb drawn on success,
// the idle-card drops and the bulk harvest of the idle cards. The memory cards are the window's.
class HerbGame {
 public:
  static constexpr const char* SpotNames[3] = {"雪山", "生态实验园", "森林公园"};
  static constexpr float BaseSeconds = 15.0f;
  static constexpr int TpCost = 2;
  static constexpr const char* Bounty = "绝命药师";

  enum class StartResult { NoStamina, AlreadyRunning, Started };

  int mapId = 0;
  std::vector<float> addTime;    // extra seconds per shovel
  std::vector<float> RateArray;  // bonus per shovel as a fraction
  float RateTotal = 0;
  float m_time = 0;
  bool isStart = false;
  SpotTools::Pools pools;
  ActivityTally resultDict;
  ActivityLog log;

  static std::vector<std::string> Fish0();
  static std::vector<std::string> Fish1();

  void DataInit(int id);
  // The shovel by name, "" for none; stored as the game's choice.
  void AddRod(const std::string& shovel);
  std::string ShovelName() const;
  // The chosen shovel's extra seconds (0 without one).
  float AddTime() const;
  // "稀有物品几率+{0}%".
  std::string RateText() const;
  // Takes the stamina before looking whether a dig runs.
  StartResult HerbStart();
  // The countdown; true when it ran out now ("采集失败").
  bool Update(float dt);
  std::string CountdownText() const;
  // All pairs matched: "采集成功" and one herb.
  void HerbSuccess();
  // One herb drawn by the weights into the bag, the tally and the bounties; maybe a card.
  std::string GetHerb();

  static QualityWalk::Weights Weights(float r);
  // The chance of a card, and of its Plus form when the first fails.
  static std::pair<float, float> CardChances(float r);
  static BattleRewardData MultiGet(int mapId, int multi);
};

}  // namespace tolvarin
