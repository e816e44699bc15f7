/*
 * Gives Lua scripts control of the current battle through the BattleData table, and a weighted
 * quality roll through OtherMgr. Each BattleData entry asks Engine() for the instance when it is
 * called, so the table can be registered before a battle exists and holds no pointer to an old
 * one. Enums cross the boundary as integers: TypeOf checks the battle type coming in, and results
 * going out are plain casts.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/battle/BattleData.h"
#include "game/battle/OtherMgr.h"
#include "game/session/ScriptBindings.h"

namespace tolvarin {
namespace {

// Throws when there is no instance, so a script call outside a battle ends in an error instead of
// a null dereference. Use the reference at once and do not store it, since the instance may change
// between calls.
BattleData& Engine() {
  if (!BattleData::Instance) throw std::runtime_error("no battle engine in this scene");
  return *BattleData::Instance;
}

BattleTypeEnum TypeOf(int type) {
  // Accepts 0 up to STORY, which relies on STORY having the highest value. A battle type with a
  // higher value would be refused until this bound moves.
  if (type < 0 || type > static_cast<int>(BattleTypeEnum::STORY)) {
    throw std::invalid_argument("unknown battle type " + std::to_string(type));
  }
  return static_cast<BattleTypeEnum>(type);
}

// Weights by quality, walked from NORMAL up.
OtherMgr::Weights WeightsOf(const std::vector<float>& weights) {
  OtherMgr::Weights w;
  // The position in the list is the quality value, so {70, 30} weights qualities 0 and 1 and adds
  // no entry for the rest. Entries after index 6 are ignored.
  for (std::size_t i = 0; i < weights.size() && i <= 6; ++i)
    w.Insert(static_cast<ObjectQuality>(i), weights[i]);
  return w;
}

}  // namespace

void RegisterBattleBindings(engine::LuaState& lua) {
  // BattleStory is the only property here with a setter; scripts change the rest of the battle
  // through functions. AddUnitState fixes the engine's fourth argument to false, so scripts cannot
  // choose it.
  lua.Table("BattleData")
      .Function("BattleInit", [](const std::vector<std::string>& names, float factor,
                                 int type) { Engine().BattleInit(names, factor, TypeOf(type)); })
      .Property(
          "BattleStory", [] { return Engine().BattleStory; },
          [](const std::string& story) { Engine().BattleStory = story; })
      .Property("BattleType", [] { return static_cast<int>(Engine().BattleType); })
      .Property("battleState", [] { return static_cast<int>(Engine().battleState()); })
      .Property("Result", [] { return static_cast<int>(Engine().Result); })
      .Property("TurnNum", [] { return Engine().TurnNum; })
      .Property("TotalTime", [] { return Engine().TotalTime; })
      .Property("NowUnit", [] { return Engine().NowUnit; })
      .Property("CanEscape", [] { return Engine().CanEscape; })
      .Property("Log", [] { return Engine().Log; })
      .Property("AwaitingQuit", [] { return Engine().AwaitingQuit(); })
      .Function("Summary", [] { return Engine().Summary(); })
      .Function("Action", [](const std::string& text) { return Engine().Action(text); })
      .Function("ActionSkill", [](int id) { return Engine().ActionSkill(id); })
      .Function("ActionItem", [](int id) { return Engine().ActionItem(id); })
      .Function("ChooseTarget", [](int id) { Engine().ChooseTarget(id); })
      .Function("ChooseAbondon", [] { Engine().ChooseAbondon(); })
      .Function("IsAutoBattle", [] { return Engine().IsAutoBattle(); })
      .Function("SetAutoBattle", [](bool on) { Engine().SetAutoBattle(on); })
      .Function("GetStateLayer",
                [](int id, const std::string& name) { return Engine().GetStateLayer(id, name); })
      .Function("AddUnitState", [](int id, const std::string& name,
                                   int layer) { Engine().AddUnitState(id, name, layer, false); })
      .Function("UnitCount", [] { return static_cast<int>(Engine().Units.size()); })
      .Function("UnitName", [](int id) { return Engine().GetUnit(id).Unit.Name; })
      .Function("UnitKind", [](int id) { return Engine().GetUnit(id).Kind; })
      .Function("UnitHp", [](int id) { return Engine().GetUnit(id).Unit.GetHp(); })
      .Function("UnitMaxHp", [](int id) { return Engine().GetUnit(id).Unit.MaxHp; })
      .Function("UnitMp", [](int id) { return Engine().GetUnit(id).Unit.GetMp(); })
      .Function("UnitMaxMp", [](int id) { return Engine().GetUnit(id).Unit.MaxMp; })
      .Function("BattleQuit", [] { Engine().BattleQuit(); });

  // The weights are rebuilt from the script's list on each call, and the rolled quality goes back
  // as its integer value.
  lua.Table("OtherMgr").Function("GetRandomQuality", [](const std::vector<float>& weights) {
    return static_cast<int>(OtherMgr::GetRandomQuality(WeightsOf(weights)));
  });
}

}  // namespace tolvarin
