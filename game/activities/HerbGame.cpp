/*
 * Runs a timed herb dig and the bulk harvest of idle cards. DataInit must come first, since it
 * fills the pools and shovel tables that a dig reads. HerbStart takes the stamina and sets the
 * countdown; the dig then ends either in Update, when time runs out, or in HerbSuccess, which
 * draws one herb with weights shifted by the shovel. MultiGet stands apart: it builds its own
 * pools and uses no shovel or countdown.
 */
#include "game/activities/HerbGame.h"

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

std::string OneDecimal(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return buf;
}

}  // namespace

std::vector<std::string> HerbGame::Fish0() {
  return ToNames(names::kHerbsA);
}

std::vector<std::string> HerbGame::Fish1() {
  return ToNames(names::kHerbsB);
}

void HerbGame::DataInit(int id) {
  isStart = false;
  m_time = 0;
  SpotTools::CheckSpot(id, "gathering");
  mapId = id;
  // Only spot 0 has a list of its own; every other id shares the second one.
  pools = SpotTools::MakePools(mapId == 0 ? Fish0() : Fish1());
  engine::Random::ReseedFromClock();
  addTime.clear();
  RateArray.clear();
  for (auto shovel : names::kShovels) {
    // A shovel's effects are read by position: the second is extra seconds, the first a
    // percentage, so 20 is stored as 0.2. Both tables keep the order of kShovels, which AddRod and
    // AddTime rely on.
    addTime.push_back(SpotTools::ToolValue(std::string(shovel), 1));
    RateArray.push_back(SpotTools::ToolValue(std::string(shovel), 0) * 0.01f);
  }
  // Applies the stored choice again to recompute RateTotal. It has to follow the loop, because
  // AddRod reads RateArray.
  AddRod(ShovelName());
  resultDict.Clear();
  log.Clear();
  log.Add("欢迎来到" + SpotTools::SpotName(SpotNames, mapId) + "，祝你采药愉快！", true);
}

std::string HerbGame::ShovelName() const {
  const std::string* name = ActivityState::Current().ShovelName;
  return name ? *name : std::string();
}

// A name that is not in kShovels is still stored, but leaves the bonus at 0.
void HerbGame::AddRod(const std::string& shovel) {
  if (std::string* name = ActivityState::Current().ShovelName) *name = shovel;
  RateTotal = 0;
  for (size_t i = 0; i < std::size(names::kShovels) && i < RateArray.size(); ++i)
    if (names::kShovels[i] == shovel) RateTotal = RateArray[i];
}

float HerbGame::AddTime() const {
  const std::string shovel = ShovelName();
  for (size_t i = 0; i < std::size(names::kShovels) && i < addTime.size(); ++i)
    if (names::kShovels[i] == shovel) return addTime[i];
  return 0;
}

std::string HerbGame::RateText() const {
  return "稀有物品几率+" + OneDecimal(RateTotal * 100) + "%";
}

HerbGame::StartResult HerbGame::HerbStart() {
  // The stamina test comes first, so a press with less than TpCost returns NoStamina even during a
  // dig, which carries on.
  if (PeopleState::Current().Player().GetTp() < TpCost) {
    MessageHelper::ShowInfo("体力不足！");
    return StartResult::NoStamina;
  }
  if (isStart) {
    // A second press only tells; the running dig keeps its stamina.
    log.Add("正在采药中……");
    return StartResult::AlreadyRunning;
  }
  MyHelper::AddTp(-TpCost, false);
  m_time = BaseSeconds + AddTime();
  isStart = true;
  return StartResult::Started;
}

bool HerbGame::Update(float dt) {
  if (!isStart) return false;
  m_time -= dt;
  if (m_time > 0) return false;
  log.Add("采集失败");
  // Clearing the flag makes the timeout return true once per dig; later calls stop at the first
  // test.
  isStart = false;
  return true;
}

std::string HerbGame::CountdownText() const {
  if (!isStart) return "倒计时:未开始";
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(m_time));
  return std::string("倒计时:") + buf + "秒";
}

void HerbGame::HerbSuccess() {
  log.Add("采集成功");
  GetHerb();
  isStart = false;
}

// A larger r moves weight from the two lowest qualities to the upper three. With r = 0.5 the
// weights are 0.3, 0.225, 0.25, 0.175 and 0.11; they add up to 1.06, which is fine because
// QualityWalk::Pick scales by the sum.
QualityWalk::Weights HerbGame::Weights(float r) {
  using Q = ObjectQuality;
  return {{Q::NORMAL, 0.4f - 0.2f * r},
          {Q::GOOD, 0.3f - 0.15f * r},
          {Q::NICE, 0.15f + 0.2f * r},
          {Q::RARE, 0.1f + 0.15f * r},
          {Q::EPIC, 0.05f + 0.12f * r}};
}

// With r = 0.5 this gives 0.14 for the card and 0.065 for the Plus form.
std::pair<float, float> HerbGame::CardChances(float r) {
  return {r / 5 + 0.04f, r / 10 + 0.015f};
}

std::string HerbGame::GetHerb() {
  const QualityWalk::Weights weights = Weights(RateTotal);
  std::string herb;
  // Redraws while the drawn pool is empty; capped, since a spot may hold no herb of a weight.
  for (int i = 0; i < 64 && herb.empty(); ++i)
    herb = SpotTools::PickIn(pools, QualityWalk::Pick(weights));
  if (herb.empty()) {
    engine::Log::Debug("gathering: the spot's pools hold nothing to dig");
    return "";
  }
  const ItemBase* item = ItemCatalogue::Current().FindItem(herb);
  log.Add("你挖到了" + (item ? item->ColorName() : herb) + "。", true);
  InventoryMgr::AddItem(herb, 1, true);
  XuanShangBoard::Report(Bounty, herb, 1);
  resultDict.Add(herb, 1);
  const auto [card, plus] = CardChances(RateTotal);
  SpotTools::MaybeCard("采集卡", SpotTools::SpotName(SpotNames, mapId), card, plus);
  return herb;
}

BattleRewardData HerbGame::MultiGet(int spot, int multi) {
  BattleRewardData reward;
  SpotTools::CheckSpot(spot, "gathering cards");
  SpotTools::AddBulk(SpotTools::MakePools(spot == 0 ? Fish0() : Fish1()), multi, Bounty, reward);
  return reward;
}

}  // namespace tolvarin
