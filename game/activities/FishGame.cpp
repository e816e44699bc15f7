/*
 * Runs fishing at one spot as a small state machine: DataInit loads rod bonuses and catch pools,
 * StartFishing takes the stamina, LineOut puts the line in, Update redraws the water while it is
 * out, FinishFishing starts the pull, and Judge settles it and returns to idle. Rod and water feed
 * RateTotal through UpdateRate, so a change to either must be followed by that call. Judge also
 * turns both into a shift that favours better catches. MultiGet stands apart and uses no instance
 * state.
 */
#include "game/activities/FishGame.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/activities/ActivityState.h"
#include "game/activities/XuanShangBoard.h"
#include "game/base/ContentNames.h"
#include "game/base/MessageHelper.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemCatalogue.h"

namespace tolvarin {
namespace {

std::vector<std::string> ToNames(const auto& list) {
  std::vector<std::string> out;
  for (auto n : list)
    out.emplace_back(n);
  return out;
}

std::string ColorName(const std::string& name) {
  const ItemBase* item = ItemCatalogue::Current().FindItem(name);
  return item ? item->ColorName() : name;
}

constexpr FishGame::Water kWater[] = {
    {0, 0.0f, 0.035f, "水面没有动静……"},    {1, 0.035f, 0.07f, "水面有一丝波动……"},
    {2, 0.07f, 0.11f, "水面有轻微波动……"},  {3, 0.11f, 0.15f, "水面有较大波动……"},
    {4, 0.15f, 0.185f, "水面有很强波动……"}, {5, 0.185f, 0.2f, "水面有剧烈波动……"}};
// Upper bounds of the draw for the first five rows of kWater, so both tables must keep the same
// order. A draw of 0.6 passes 0.35 and 0.55, stops below 0.7 and gives row 2; from 0.95 up it is
// the last row.
constexpr float kWaterBelow[] = {0.35f, 0.55f, 0.7f, 0.835f, 0.95f};

}  // namespace

const FishGame::Water& FishGame::WaterFor(float r) {
  for (size_t i = 0; i < std::size(kWaterBelow); ++i)
    if (r < kWaterBelow[i]) return kWater[i];
  return kWater[5];
}

std::vector<std::string> FishGame::Fish0() {
  return ToNames(names::kFishA);
}

std::vector<std::string> FishGame::Fish1() {
  return ToNames(names::kFishB);
}

void FishGame::DataInit(int id) {
  engine::Random::ReseedFromClock();
  RateArray.clear();
  for (auto rod : names::kRods)
    RateArray.push_back(SpotTools::ToolValue(std::string(rod), 0) * 0.01f);
  SpotTools::CheckSpot(id, "fishing");
  mapId = id;
  State = -1;
  m_time = 0;
  WaterKind = 0;
  RateWater = 0;
  UpdateRate();
  pools = SpotTools::MakePools(mapId == 0 ? Fish0() : Fish1());
  resultDict.Clear();
  log.Clear();
  log.Add("欢迎来到" + SpotTools::SpotName(SpotNames, mapId) + "，祝你钓鱼愉快！", true);
}

std::string FishGame::RodName() const {
  const std::string* name = ActivityState::Current().RodName;
  return name ? *name : std::string();
}

int FishGame::RodIndex() const {
  const std::string rod = RodName();
  for (size_t i = 0; i < std::size(names::kRods); ++i)
    if (names::kRods[i] == rod) return static_cast<int>(i);
  return -1;
}

float FishGame::RodBonus() const {
  const int i = RodIndex();
  if (i < 0 || i >= static_cast<int>(RateArray.size())) return 0;
  return RateArray[static_cast<size_t>(i)];
}

void FishGame::AddRod(const std::string& rod) {
  if (std::string* name = ActivityState::Current().RodName) *name = rod;
  UpdateRate();
}

void FishGame::UpdateRate() {
  // A rod bonus of 0.12 with water at 0.14 gives 0.76; without either the rate is 0.5.
  RateTotal = RodBonus() + RateWater + 0.5f;
}

std::string FishGame::RateText() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f%%", static_cast<double>(RateTotal * 100));
  return buf;
}

bool FishGame::StartFishing() {
  // Stamina is checked before the state, so a player short of it hears about stamina even while a
  // line is out.
  if (PeopleState::Current().Player().GetTp() < TpCost) {
    MessageHelper::ShowInfo("体力不足！");
    return false;
  }
  if (State != -1) {
    // A cast while one runs only tells; no stamina is taken for it.
    MessageHelper::ShowInfo("已下杆！");
    return false;
  }
  MyHelper::AddTp(-TpCost, false);
  UpdateRate();
  // State 0 holds off Update and FinishFishing until LineOut sets 1.
  State = 0;
  return true;
}

void FishGame::LineOut() {
  log.Add("下杆了……");
  State = 1;
  m_time = 0;
}

bool FishGame::Update(float dt) {
  if (State != 1) return false;
  m_time += dt;
  if (m_time < WaterSeconds) return false;
  // Time beyond the interval is dropped, so one long frame brings a single change of water.
  m_time = 0;
  const Water& w = WaterFor(engine::Random::Value());
  WaterKind = w.Kind;
  // Replaces the previous water share instead of adding to it, so a longer wait does not build up
  // the rate; what counts is the water at the moment of the pull.
  RateWater = engine::Random::Range(w.Min, w.Max);
  log.Add(w.Line);
  UpdateRate();
  return true;
}

bool FishGame::FinishFishing() {
  if (State != 1) {
    MessageHelper::ShowInfo("请先下杆！");
    return false;
  }
  State = 2;
  return true;
}

float FishGame::Shift(float rodBonus, int rodIndex, float rateWater) {
  // With water at 0.14, a bonus of 0.12 and rod index 0 this is 0.02 + 0.02 = 0.04. An index
  // outside 0 to 2 leaves the water part alone.
  float s = rateWater / 7;
  if (rodIndex >= 0 && rodIndex < 3) s += rodBonus / RodDivisors[rodIndex];
  return s;
}

QualityWalk::Weights FishGame::Weights(float s) {
  using Q = ObjectQuality;
  // A higher shift moves weight from the two lowest qualities to the three above: s = 0.04 gives
  // 0.36, 0.264, 0.186, 0.132 and 0.074.
  return {{Q::NORMAL, 0.4f - s},
          {Q::GOOD, 0.3f - 0.9f * s},
          {Q::NICE, 0.15f + 0.9f * s},
          {Q::RARE, 0.1f + 0.8f * s},
          {Q::EPIC, 0.05f + 0.6f * s}};
}

float FishGame::PreciousChance(float s, int waterKind) {
  return waterKind > 2 ? 0.5f * s + 0.03f : s / 2.1f + 0.02f;
}

std::string FishGame::MissLine(float v) {
  // The bounds are tested in rising order, so each band starts where the previous one ends. Judge
  // passes the same v that missed, which lies above RateTotal: at a rate of 0.6 the lines below
  // that bound cannot come up.
  if (v < 0.3f) return "你的鱼钩上空无一物。";
  if (v < 0.37f) return "你钓上了一只破鞋。";
  if (v < 0.44f) return "目标力气很大，你使劲拉线，不想手上一滑，到手的目标逃走了，让你懊悔不已。";
  if (v < 0.51f) return "你使劲拉扯，却发现鱼钩被缠在了石头上，你费了好大劲才把它取下来。";
  if (v < 0.6f) return "一只螃蟹扎了你一下，你的手一松鱼竿落进了水中。";
  if (v < 0.68f) {
    MyHelper::AddMoney(static_cast<float>(engine::Random::Range(5, 15)), true);
    return "你钓上了一堆破铜烂铁，你卖给收破烂的换了一点钱。";
  }
  if (v < 0.75f) {
    MyHelper::AddMoney(static_cast<float>(engine::Random::Range(3, 20)), true);
    return "你钓上了一个小包，你打开小包，发现里面有几个硬币。";
  }
  if (v < 0.82f) {
    InventoryMgr::AddItem("木头", 1, true);
    return "你钓上了一截" + ColorName("木头");
  }
  if (v < 0.92f) {
    InventoryMgr::AddItem("小包裹", 1, true);
    return "你钓上了一个" + ColorName("小包裹");
  }
  if (v < 0.99f) return "你钓上了一个宝箱，你迫不及待地打开却发现里面只剩下沙子……";
  InventoryMgr::AddItem("彩票", 1, true);
  return "你钓上了一张" + ColorName("彩票") + "……(这也能钓上来？)";
}

std::string FishGame::Judge() {
  return Judge(engine::Random::Value());
}

std::string FishGame::Judge(float v) {
  std::string line;
  // A v equal to RateTotal still catches. The rate is the one last set by UpdateRate, so it
  // matches the water the window last showed.
  if (v > RateTotal) {
    line = MyHelper::Rate(0.15f) ? "你没有钓到任何东西……" : MissLine(v);
    log.Add(line, true);
  } else {
    const float s = Shift(RodBonus(), RodIndex(), RateWater);
    const std::string spot = SpotTools::SpotName(SpotNames, mapId);
    std::string fish;
    if (MyHelper::Rate(PreciousChance(s, WaterKind))) {
      fish = Precious[std::clamp(mapId, 0, 2)];
    } else {
      const QualityWalk::Weights weights = Weights(s);
      // A drawn quality may yield no name, so the draw is repeated; the cap ends the loop when the
      // pools give nothing, and the returned line then stays empty.
      for (int i = 0; i < 64 && fish.empty(); ++i)
        fish = SpotTools::PickIn(pools, QualityWalk::Pick(weights));
    }
    SpotTools::MaybeCard("钓鱼卡", spot, s / 3 + 0.035f, s * 0.125f + 0.015f);
    if (fish.empty()) {
      engine::Log::Debug("fishing: the spot's pools hold nothing to catch");
    } else {
      line = "你钓到了" + ColorName(fish) + "。";
      log.Add(line, true);
      InventoryMgr::AddItem(fish, 1, true);
      XuanShangBoard::Report(Bounty, fish, 1);
      resultDict.Add(fish, 1);
    }
  }
  // Hit and miss both end here. The water is cleared after Shift and PreciousChance have read it,
  // and before UpdateRate, so the rate falls back to the rod's share plus 0.5.
  State = -1;
  m_time = 0;
  WaterKind = 0;
  RateWater = 0;
  UpdateRate();
  return line;
}

BattleRewardData FishGame::MultiGet(int spot, int multi) {
  BattleRewardData reward;
  SpotTools::CheckSpot(spot, "fishing cards");
  SpotTools::AddBulk(SpotTools::MakePools(spot == 0 ? Fish0() : Fish1()), multi, Bounty, reward);
  // The chance is 0.7 for multi 1 and 0.9 for 2, and passes 1 from 3 on. The precious catch goes
  // into the returned reward, not the bag, but counts for the bounty at once.
  if (MyHelper::Rate(0.5f + 0.2f * static_cast<float>(multi))) {
    const std::string precious = Precious[std::clamp(spot, 0, 2)];
    const int count = engine::Random::Range(1, 3);
    reward.RewardAdd(precious, count);
    XuanShangBoard::Report(Bounty, precious, count);
  }
  return reward;
}

}  // namespace tolvarin
