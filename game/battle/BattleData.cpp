/*
 * Runs a turn-based battle as a chain of steps driven by events and timers. BattleInit builds the
 * units and queues the first turn; after that ChooseNowUnit picks a unit, WaitStartAction applies
 * its states, a command is settled, and WaitEndAction queues the next choice. Pauses are queued
 * with After and run from Step, so nothing advances unless Step is called regularly. Changes of
 * life are announced as events that come back to BattleResultCheck, so a battle can end inside
 * ChangeHp and callers must test IsRunning afterwards. A unit's id is its index in Units, and a
 * serial number per battle keeps late timers and dialogs from touching a newer one.
 */
#include "game/battle/BattleData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/base/ConversationStarter.h"
#include "game/base/GamePresenter.h"
#include "game/base/MessageHelper.h"
#include "game/base/UtilityHelper.h"
#include "game/battle/BattleRecords.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/NpcMgr.h"
#include "game/characters/PeopleState.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillManager.h"

namespace tolvarin {
namespace {

// Seconds that WaitEndEffect leaves for the effects to be seen before the action ends.
constexpr float kEffectPause = 0.6f;
// Seconds between two actions at speed 1; BattleInit divides it by the speed.
constexpr float kBaseActionTime = 0.75f;

// A ratio whose maximum is 0 or less reads against 1, so nothing non-finite comes out.
float Share(float value, float max) {
  return value / (max > 0 ? max : 1.0f);
}

std::string OneDecimal(float v) {
  char buf[32];
  // snprintf never writes past the buffer, so an extremely large value is cut short instead of
  // overflowing.
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return buf;
}

}  // namespace

// The position in this table is the state's index: GetUnitStates builds each unit's list in this
// order and WaitStartAction counts through it. Reordering the names means changing the matching
// index constants too.
const std::array<const char*, BattleData::GoodStateCount> BattleData::GoodStates = {
    "疗伤", "集气", "静体", "霸体", "蓄力", "坚固", "精准", "神隐", "神行", "吸血"};
// Positions count here as well: WaitEndAction compares its loop index with WaiShang and NeiShang
// to leave those two out.
const std::array<const char*, BattleData::BadStateCount> BattleData::BadStates = {
    "外伤", "内伤", "中毒", "晕眩", "混乱", "虚弱", "脆弱", "沉默", "迟缓"};

// The two subscriptions close the loop of the engine: life changes announced by ChangeHp return to
// BattleResultCheck, and commands sent by Action arrive at ActionChoose.
BattleData::BattleData()
    : attributeSub_(EventManager::Listener::Of(this, &BattleData::BattleResultCheck),
                    {EventCode::EVENT_ATTRIBUTE_CHANGE}),
      actionSub_(EventManager::Listener::Of(this, &BattleData::ActionChoose),
                 {EventCode::EVENT_BATTLE_ACTION}) {
  SetName("BattleData");
}

BattleData::~BattleData() {
  *alive_ = false;
}

// Builds a complete list with every state at 0 layers, so a state can be reached by its index even
// before it was ever applied.
std::vector<StringToInt> BattleData::GetUnitStates(bool isGood) {
  std::vector<StringToInt> list;
  if (isGood) {
    for (const char* name : GoodStates)
      list.push_back(StringToInt{name, 0});
  } else {
    for (const char* name : BadStates)
      list.push_back(StringToInt{name, 0});
  }
  return list;
}

void BattleData::SetBattleState(BattleState state) {
  // Stored before the event goes out, so that listeners asking for the state already see the new
  // one.
  state_ = state;
  EventManager::DispachEvent(EventCode::EVENT_BATTLE_STATE, &stateDto);
}

void BattleData::SetUnitState(BattleUnit& unit, BattleUnitState state) {
  unit.UnitState = state;
  UnitEvent("UnitState", unit.ListId);
}

void BattleData::UnitEvent(const std::string& kind, int unitId, const std::string& text) {
  // The dto is a local variable: a listener may use the pointer during the dispatch but must not
  // keep it.
  BattleUnitEventDto dto;
  dto.Kind = kind;
  dto.UnitId = unitId;
  dto.Text = text;
  EventManager::DispachEvent(EventCode::EVENT_BATTLE_BUFF, &dto);
}

// Announces a number to display and changes nothing on the unit; the callers do the arithmetic
// themselves.
void BattleData::ShowOn(int unitId, const std::string& kind, float num) {
  EventDemageDto dto;
  dto.Kind = kind;
  dto.Num = num;
  dto.UnitId = unitId;
  EventManager::DispachEvent(EventCode::EVENT_BATTLE_DEMAGE, &dto);
}

// --- set-up ---

void BattleData::BattleInit(std::vector<NpcData> enemy, BattleTypeEnum battleType) {
  // Clearing steps_ is not enough when a new battle is set up from inside a running step, because
  // Step has already moved the due ones into its own list. The new serial makes those, and dialogs
  // still open, count as outdated.
  ++battleSerial_;
  steps_.clear();
  picker_.reset();
  resultDecided_ = false;
  awaitingQuit_ = false;
  // Set directly, without an event. BattleFinishCheck does nothing in this state, so a half-built
  // list of units cannot decide a battle.
  state_ = BattleState::NULL_;

  BattleType = battleType;
  Log.clear();
  SpeedRate = 10;
  // At speed 10 the pause is 0.75 / 10 = 0.075 seconds. The clamp rules out a division by zero and
  // keeps the pause between 0.075 and 0.75.
  WaitActionTime = kBaseActionTime / std::clamp(SpeedRate, 1.0f, 10.0f);
  // The counterpart is in ActionChoose, where giving up with "Quit" is allowed in story battles
  // alone.
  CanEscape = battleType != BattleTypeEnum::STORY;
  TurnNum = 0;
  TotalTime = 0;
  NowUnit = 0;

  Units.clear();
  // Without a people state or a party the battle is still set up, just with no units on the
  // player's side.
  if (PeopleState* people = PeopleState::TryCurrent(); people && people->Party) {
    for (const CompanionData& entry : *people->Party) {
      if (!entry.IsEquiped) continue;
      BattleUnit u;
      u.Kind = 0;
      u.Unit = NpcMgr::GetNpcTotal(entry.Npc, false);
      Units.push_back(std::move(u));
    }
  }
  petList.clear();
  for (NpcData& record : enemy) {
    BattleUnit u;
    u.Kind = 1;
    u.Unit = std::move(record);
    Units.push_back(std::move(u));
  }
  equips_.clear();
  // Ids are handed out once Units is complete. From then on the vector must not be reordered or
  // resized: ids are used as indexes everywhere, and pointers into it are passed around.
  for (std::size_t i = 0; i < Units.size(); ++i) {
    BattleUnit& u = Units[i];
    u.ListId = static_cast<int>(i);
    u.GoodStates = GetUnitStates(true);
    u.BadStates = GetUnitStates(false);
    // Party equipment sits in the player's backpack; without a party nobody wears any.
    try {
      equips_.push_back(NpcMgr::GetNpcEquipments(u.Unit, false));
    } catch (const std::exception& e) {
      engine::Log::Debug(std::string("BattleInit: equipment of ") + u.Unit.Name + ": " + e.what());
      // An empty entry keeps equips_ in step with Units, one per unit at the same index.
      equips_.emplace_back();
    }
  }

  // The screen follows the engine: it builds its unit widgets on this event.
  GamePresenter::Current().OpenWindow("BattleWindow");
  EventPanelDto open;
  open.Action = battleType == BattleTypeEnum::STORY ? "OpenStory" : "Open";
  EventManager::DispachEvent(EventCode::EVENT_BATTLE, &open);
  // This must follow the event above, because inner arts act immediately in BattleStart and the
  // screen needs its widgets by then.
  BattleStart();
}

void BattleData::BattleInit(const std::vector<std::string>& enemy, float factor,
                            BattleTypeEnum battleType) {
  std::vector<NpcData> records;
  for (const std::string& name : enemy) {
    // An unknown name is left out (RandomNpc says so in the developer log).
    if (std::optional<NpcData> npc = NpcMgr::RandomNpc(name, factor))
      records.push_back(std::move(*npc));
  }
  BattleInit(std::move(records), battleType);
}

BattleUnit& BattleData::GetUnit(int id) {
  // Throws on a bad id, whereas most methods here that take an id quietly return.
  if (!ValidId(id)) throw std::out_of_range("battle unit " + std::to_string(id));
  return Units[static_cast<std::size_t>(id)];
}

// The pointers lead into Units and become invalid at the next BattleInit. With islimit the fallen
// are left out.
std::vector<BattleUnit*> BattleData::GetPlayers(bool islimit) {
  std::vector<BattleUnit*> list;
  for (BattleUnit& u : Units)
    if (u.Kind == 0 && !(islimit && u.IsDead())) list.push_back(&u);
  return list;
}

std::vector<BattleUnit*> BattleData::GetEnemys(bool islimit) {
  std::vector<BattleUnit*> list;
  for (BattleUnit& u : Units)
    if (u.Kind == 1 && !(islimit && u.IsDead())) list.push_back(&u);
  return list;
}

// Returns everyone on the unit's own side, the unit itself and the fallen included.
std::vector<BattleUnit*> BattleData::GetTeams(const BattleUnit& unit) {
  std::vector<BattleUnit*> list;
  for (BattleUnit& u : Units)
    if (u.Kind == unit.Kind) list.push_back(&u);
  return list;
}

// --- changes ---

void BattleData::ChangeHp(int receiver, float amount, bool showDemage) {
  if (!ValidId(receiver)) return;
  // Infinity or NaN would stick in the unit's life and spoil every later sum, so it becomes 0; the
  // event is still sent.
  if (!std::isfinite(amount)) {
    engine::Log::Debug("ChangeHp: a non-finite amount for unit " + std::to_string(receiver));
    amount = 0;
  }
  if (showDemage) ShowOn(receiver, "Hp", amount);
  NpcData& n = Units[static_cast<std::size_t>(receiver)].Unit;
  n.SetHp(n.GetHp() + amount);
  atDto.Kind = "Hp";
  // The dispatch reaches BattleResultCheck, which marks the fallen and may end the battle before
  // this call returns.
  EventManager::DispachEvent(EventCode::EVENT_ATTRIBUTE_CHANGE, &atDto);
}

void BattleData::ChangeHp(int giver, int receiver, float amount) {
  if (!ValidId(giver) || !ValidId(receiver)) return;
  if (!std::isfinite(amount)) amount = 0;
  ShowOn(receiver, "Hp", amount);
  BattleUnit& g = Units[static_cast<std::size_t>(giver)];
  if (int layers = Layer(g, XiXue); layers > 0) {
    // Each layer returns 1% of the amount to the giver: -200 with 15 layers gives 30. fabs is
    // needed because damage arrives as a negative amount.
    const float gain = std::fabs(amount * 0.01f * static_cast<float>(layers));
    ShowOn(giver, "Hp", gain);
    g.Unit.SetHp(g.Unit.GetHp() + gain);
  }
  NpcData& n = Units[static_cast<std::size_t>(receiver)].Unit;
  n.SetHp(n.GetHp() + amount);
  atDto.Kind = "Hp";
  // One event after both changes, so the check for the fallen sees the giver's gain and the
  // receiver's loss together.
  EventManager::DispachEvent(EventCode::EVENT_ATTRIBUTE_CHANGE, &atDto);
}

void BattleData::ChangeMp(int id, float amount, bool showDemage) {
  if (!ValidId(id)) return;
  if (!std::isfinite(amount)) amount = 0;
  // The unit id goes with it so a screen can find the widget.
  if (showDemage) ShowOn(id, "Mp", amount);
  NpcData& n = Units[static_cast<std::size_t>(id)].Unit;
  n.SetMp(n.GetMp() + amount);
  // With this kind BattleResultCheck returns early, so a change of inner force cannot end a
  // battle.
  atDto.Kind = "Mp";
  EventManager::DispachEvent(EventCode::EVENT_ATTRIBUTE_CHANGE, &atDto);
}

void BattleData::BattleLog(const std::string& text) {
  // The event carries no text; listeners find the new line at the end of Log.
  Log.push_back(text);
  EventPanelDto dto;
  dto.Action = "Log";
  EventManager::DispachEvent(EventCode::EVENT_BATTLE_LOG, &dto);
}

// --- timed steps ---

void BattleData::After(float seconds, std::function<void()> run) {
  // The serial recorded here lets Step recognise steps of an earlier battle. Even a wait of 0 runs
  // no sooner than the next Step.
  steps_.push_back(TimedStep{seconds, battleSerial_, std::move(run)});
}

void BattleData::Step(float dt) {
  if (state_ != BattleState::NULL_) TotalTime += dt;
  if (steps_.empty()) return;
  // Steps added while these run wait for the next update: one pause per update at most.
  std::vector<TimedStep> due;
  const std::size_t count = steps_.size();
  std::vector<TimedStep> kept;
  for (std::size_t i = 0; i < count; ++i) {
    // A wait of 0.075 with updates of 0.05 drops to 0.025 and is kept, then to -0.025 and becomes
    // due.
    steps_[i].Wait -= dt;
    if (steps_[i].Wait <= 0) {
      due.push_back(std::move(steps_[i]));
    } else {
      kept.push_back(std::move(steps_[i]));
    }
  }
  for (std::size_t i = count; i < steps_.size(); ++i)
    kept.push_back(std::move(steps_[i]));
  // The list is replaced before anything runs, so steps that the due ones queue through After land
  // in the new list and are not lost.
  steps_ = std::move(kept);
  for (TimedStep& s : due) {
    // A new set-up drops what the earlier battle still had waiting.
    if (s.Battle != battleSerial_) continue;
    s.Run();
  }
}

// --- flow ---

void BattleData::BattleStart() {
  BattleGongFaEffect(0);
  // The lambda captures this and is run later by Step, so the first turn starts only once
  // WaitStartTime has passed.
  After(WaitStartTime, [this] { NextTurn(); });
}

void BattleData::NextTurn() {
  // BattleInit sets the counter to 0, so the first turn is logged as 1.
  TurnNum += 1;
  BattleLog("进入第" + std::to_string(TurnNum) + "回合");
  // Units that acted were left in WAITING by WaitEndAction; this clears them for the new turn,
  // while the dead keep their state.
  for (BattleUnit& u : Units)
    if (!u.IsDead()) SetUnitState(u, BattleUnitState::NULL_);
  BattleGongFaEffect(1);
  SetBattleState(BattleState::CHOOSE);
  ChooseNowUnit();
}

// Continues the current turn after an action; unlike NextTurn it neither counts a turn nor lets
// inner arts act.
void BattleData::EnterChoose() {
  SetBattleState(BattleState::CHOOSE);
  ChooseNowUnit();
}

void BattleData::ChooseNowUnit() {
  BattleUnit* best = nullptr;
  float bestKey = 0;
  for (BattleUnit& u : Units) {
    if (!CheckChoose(u)) continue;
    // The key is worked out anew for each choice, so a speed change during the turn affects who
    // comes next. With keys 30, 42 and 42 the first unit with 42 acts.
    const float key = u.Unit.Speed + AdjustOf(u).Speed;
    // Strictly greater: equal keys keep the order of Units.
    if (best == nullptr || key > bestKey) {
      best = &u;
      bestKey = key;
    }
  }
  if (best == nullptr) {
    bool anyAlive = false;
    for (const BattleUnit& u : Units)
      anyAlive = anyAlive || !u.IsDead();
    // Nobody can act in a fresh turn: every unit is down (or there are none), and a new turn
    // would find nobody either.
    if (!anyAlive) {
      BattleFinishCheck();
      if (IsRunning()) BattleResult(BattleResultEnum::Success);
      return;
    }
    // Everyone able to act has done so. NextTurn calls back into this method, and the check above
    // for living units is what stops that from repeating without end.
    NextTurn();
    return;
  }
  SetUnitState(*best, BattleUnitState::CHOOSED);
  NowUnit = best->ListId;
  // Reopens the unit for one command; ActionSettle closes it again.
  commandTaken_ = false;
  SetBattleState(BattleState::WAITING);
  WaitStartAction(*best);
}

void BattleData::WaitStartAction(BattleUnit& u) {
  const int id = u.ListId;
  BattleLog(u.Unit.Name + "开始行动");
  {
    BattleUnit& v = Units[static_cast<std::size_t>(id)];
    const float maxHp = v.Unit.MaxHp;
    // Each layer is worth 1% of maximum life, healing against wounds and poison. With 500 life, 10
    // layers of LiaoShang, 4 of WaiShang and 2 of ZhongDu it is 50 - (20 + 10) = 20 gained.
    const float hp = maxHp * (static_cast<float>(Layer(v, LiaoShang)) * 0.01f) -
                     (maxHp * static_cast<float>(Layer(v, WaiShang)) * 0.01f +
                      maxHp * static_cast<float>(Layer(v, ZhongDu)) * 0.01f);
    ChangeHp(id, hp, hp != 0);
  }
  {
    BattleUnit& v = Units[static_cast<std::size_t>(id)];
    const float maxMp = v.Unit.MaxMp;
    // The same sum for inner force. ZhongDu drains both, so poison appears in each calculation.
    const float mp = maxMp * static_cast<float>(Layer(v, JiQi)) * 0.01f -
                     (maxMp * static_cast<float>(Layer(v, NeiShang)) * 0.01f +
                      maxMp * static_cast<float>(Layer(v, ZhongDu)) * 0.01f);
    ChangeMp(id, mp, mp != 0);
  }
  // The loss of life above can bring down the last unit of a side and end the battle, in which
  // case no action may follow.
  if (!IsRunning()) return;
  BattleUnit& v = Units[static_cast<std::size_t>(id)];
  // Good states wear off here, after their healing was applied, so a last layer of LiaoShang still
  // takes effect once. Bad states wear off in WaitEndAction.
  for (int s = 0; s < GoodStateCount; ++s)
    AddLayers(v, true, s, -1);
  // Layers are read as a percentage: with 25 layers the unit loses its action when the roll is
  // below 0.25.
  if (engine::Random::Value() < static_cast<float>(Layer(v, YunXuan)) * 0.01f) {
    BattleLog(v.Unit.ColorName() + "触发晕眩效果");
    WaitEndAction(id);
    return;
  }
  if (engine::Random::Value() < static_cast<float>(Layer(v, HunLuan)) * 0.01f) {
    BattleLog(v.Unit.ColorName() + "触发混乱效果");
    std::vector<int> others;
    // A confused unit may strike anyone else still standing, its own side included. It attacks
    // directly, without passing through the command state.
    for (const BattleUnit& o : Units)
      if (o.ListId != id && !o.IsDead()) others.push_back(o.ListId);
    v.Targets = UtilityHelper::RandomList(others, 1);
    NormalAttack(id);
    return;
  }
  SetBattleState(BattleState::PLAY);
  // Listeners run during the state event and may already have given a command that ended the
  // battle or moved on to another unit.
  if (!IsRunning() || NowUnit != id) return;
  if (v.Kind == 1) {
    // A player's unit without automatic battle gets neither call: the method returns and the
    // battle rests until a command arrives.
    EnemyAction();
  } else if (IsAutoBattle()) {
    AutoBattle();
  }
}

void BattleData::ActionChoose(ISFEventData* eventData) {
  auto* dto = EventDataAs<EventPanelDto>(eventData);
  if (dto == nullptr) return;
  // Only a unit that waits for its command takes one; the senders check this too.
  if (state_ != BattleState::PLAY || !ValidId(NowUnit) || commandTaken_ || picker_) {
    engine::Log::Debug("ActionChoose: " + dto->Action + " arrived outside a command; ignored");
    return;
  }
  // The dto may be panelDto itself, in which case there is nothing to copy.
  if (dto != &panelDto) panelDto = *dto;
  BattleUnit& u = GetNowUnit();
  u.Action = panelDto.Action;
  auto firstEffect = [](const SkillData* skill) -> const SkillEffectData* {
    return skill && !skill->Effects.empty() ? &skill->Effects.front() : nullptr;
  };
  if (u.Action == "Attack") {
    SetUnitState(u, BattleUnitState::ACTIONING);
    // A plain attack is carried out as skill 0, at the level of the unit's first learned skill, or
    // 0 if it has none.
    u.Skill.Id = 0;
    u.Skill.Level = u.Unit.Skills.empty() ? 0 : u.Unit.Skills.front().Level;
    const SkillEffectData* e = firstEffect(SkillManager::GetSkillById(0));
    ShowTarget(e ? e->SkillObject : BattleTargetType::Enemy,
               e ? e->GetTargetNum(u.Skill.Level) : 1);
  } else if (u.Action == "Skill") {
    SetUnitState(u, BattleUnitState::ACTIONING);
    const SkillEffectData* e = firstEffect(SkillManager::GetSkillById(u.Skill.Id));
    // A skill without a known effect is aimed at the unit itself, which ShowTarget settles without
    // asking.
    ShowTarget(e ? e->SkillObject : BattleTargetType::Self, e ? e->GetTargetNum(u.Skill.Level) : 1);
  } else if (u.Action == "Escape") {
    if (!CanEscape) {
      MessageHelper::ShowInfo("当前战斗无法逃跑！", 1.5f);
      // Returning before ActionSettle leaves commandTaken_ false, so the player can still choose
      // something else.
      return;
    }
    ActionSettle(NowUnit);
  } else if (u.Action == "Quit") {
    if (BattleType != BattleTypeEnum::STORY) {
      MessageHelper::ShowInfo("当前战斗无法投降！", 1.5f);
      return;
    }
    ActionSettle(NowUnit);
  } else if (u.Action == "Item" || u.Action == "Wait") {
    // These need no target. An action text that matches no branch changes nothing further and
    // leaves the command open.
    ActionSettle(NowUnit);
  }
}

void BattleData::ActionSettle(int id) {
  if (!ValidId(id)) return;
  picker_.reset();
  // From here until the next unit is chosen, Action, ActionSkill, ActionItem and ActionChoose all
  // refuse further commands.
  commandTaken_ = true;
  BattleUnit& u = Units[static_cast<std::size_t>(id)];
  const std::string action = u.Action;
  if (action == "Attack") {
    NormalAttack(id);
  } else if (action == "Skill") {
    UseSkill(id);
  } else if (action == "Escape") {
    if (engine::Random::Value() < 0.5f) {
      MessageHelper::ShowInfo("逃跑成功！", 1.5f);
      BattleResult(BattleResultEnum::Escape);
    } else {
      MessageHelper::ShowInfo("逃跑失败！", 1.5f);
      // A failed escape uses up the unit's action, just as waiting does.
      WaitEndEffect(false);
    }
  } else if (action == "Quit") {
    BattleResult(BattleResultEnum::Fail);
  } else if (action == "Wait") {
    MessageHelper::ShowInfo(u.Unit.ColorName() + "等待一回合", 1.5f);
    WaitEndEffect(false);
  } else if (action == "Item") {
    // For an item command Skill.Id holds the item id, put there by ActionItem, which has also
    // taken the item from the backpack already.
    if (const ItemBase* item = InventoryMgr::GetItem(u.Skill.Id)) {
      for (const StringToString& e : item->Effect) {
        if (e.Key != "回复生命" && e.Key != "回复内力") continue;
        float v = 0;
        try {
          // stof throws on text that is not a number; the catch skips that one effect and the
          // item's others still apply.
          v = std::stof(e.Value);
        } catch (const std::exception&) {
          engine::Log::Debug("battle item " + item->Name + ": " + e.Key + " is not a number");
          continue;
        }
        // stof accepts "inf" and "nan" without throwing, so they are sorted out here.
        if (!std::isfinite(v)) continue;
        BattleUnit& w = Units[static_cast<std::size_t>(id)];
        if (e.Key == "回复生命") {
          // Values below 1 are a share of the maximum: 0.3 with 500 life restores 150. From 1
          // upwards they are points, so 1 restores a single point and not everything.
          ChangeHp(id, v >= 1 ? v : v * w.Unit.MaxHp, true);
        } else {
          ChangeMp(id, v >= 1 ? v : v * w.Unit.MaxMp, true);
        }
      }
    } else {
      engine::Log::Debug("battle item " + std::to_string(u.Skill.Id) + " not in the catalogue");
    }
    WaitEndEffect(false);
  }
}

void BattleData::WaitEndEffect(bool needWait) {
  if (needWait && ValidId(NowUnit)) {
    const BattleUnit& u = Units[static_cast<std::size_t>(NowUnit)];
    const SkillData* skill = SkillManager::GetSkillById(u.Skill.Id);
    // The skill's type is sent as a number in text form, or as empty text if the skill is unknown.
    const std::string family = skill ? std::to_string(static_cast<int>(skill->Type)) : "";
    for (int t : u.Targets)
      UnitEvent("Effect", t, family);
  }
  // Without a wait the end of the action is still left to the next Step, so actions do not nest
  // ever deeper in one call chain.
  After(needWait ? kEffectPause : 0.0f, [this] {
    if (IsRunning()) WaitEndAction(NowUnit);
  });
}

void BattleData::WaitEndAction(int id) {
  if (!IsRunning() || !ValidId(id)) return;
  // Leaving PLAY means late commands are refused while the action is being closed.
  SetBattleState(BattleState::WAITING);
  BattleUnit& u = Units[static_cast<std::size_t>(id)];
  BattleLog(u.Unit.Name + "结束行动");
  for (int s = 0; s < BadStateCount; ++s) {
    // External and internal wounds do not wear off with an action; the other bad states lose one
    // layer each time.
    if (s == WaiShang || s == NeiShang) continue;
    AddLayers(Units[static_cast<std::size_t>(id)], false, s, -1);
  }
  if (Units[static_cast<std::size_t>(id)].Kind == 0) {
    // Members of the player's side regain 7% of their maximum inner force per action: 21 with a
    // maximum of 300.
    ChangeMp(NowUnit, GetNowUnit().Unit.MaxMp * 0.07f, true);
  }
  After(WaitActionTime, [this, id] {
    // The battle may have been decided during the pause; then no further unit may be chosen.
    if (!IsRunning()) return;
    SetUnitState(Units[static_cast<std::size_t>(id)], BattleUnitState::WAITING);
    EnterChoose();
  });
}

void BattleData::BattleResultCheck(ISFEventData* eventData) {
  auto* dto = EventDataAs<EventAttributeDto>(eventData);
  if (dto == nullptr) return;
  if (dto != &atDto) atDto = *dto;
  if (atDto.Kind != "Hp") return;
  for (BattleUnit& u : Units) {
    // Skipping units already marked dead makes the "Die" event appear once per death, although
    // this runs on each change of life.
    if (u.IsDead() || u.Unit.GetHp() > 0) continue;
    SetUnitState(u, BattleUnitState::DEAD);
    ShowOn(u.ListId, "Die", 0);
  }
  BattleFinishCheck();
}

void BattleData::BattleFinishCheck() {
  if (state_ == BattleState::NULL_) return;
  // Both flags hold until a living unit disproves them, so a side without units counts as beaten.
  // The enemy side is tested first: if both are down, the result is a success.
  bool enemyDown = true;
  bool playerDown = true;
  for (const BattleUnit& u : Units) {
    if (u.Unit.GetHp() <= 0) continue;
    (u.Kind == 1 ? enemyDown : playerDown) = false;
  }
  if (enemyDown) {
    BattleResult(BattleResultEnum::Success);
  } else if (playerDown) {
    BattleResult(BattleResultEnum::Fail);
  }
}

void BattleData::BattleResult(BattleResultEnum kind) {
  // The first result stands; later checks that reach this point cannot replace it or open a second
  // dialog.
  if (resultDecided_) return;
  resultDecided_ = true;
  // Set before the dialog opens, because BattleQuit ignores any answer while this is false.
  awaitingQuit_ = true;
  picker_.reset();
  Result = kind;
  if (kind == BattleResultEnum::Escape) {
    ShowBattleConfirm("逃跑成功！");
  } else if (kind == BattleResultEnum::Fail) {
    switch (BattleType) {
      case BattleTypeEnum::STORY:
        ShowBattleConfirm("剧情战斗失败！");
        break;
      case BattleTypeEnum::FUBEN:
        ShowBattleConfirm("副本模式战斗失败！");
        break;
      case BattleTypeEnum::CHALLENGE:
        ShowBattleConfirm("挑战模式战斗失败！");
        break;
      case BattleTypeEnum::ENDLESS:
        ShowBattleConfirm("无尽之塔战斗失败！");
        break;
      default:
        ShowBattleConfirm("战斗失败！");
        break;
    }
  } else {
    GetReward();
  }
  // Comes last and marks the battle as over: BattleFinishCheck and the command methods do nothing
  // in this state.
  SetBattleState(BattleState::NULL_);
}

void BattleData::ShowBattleConfirm(const std::string& text) {
  // The dialog may outlive the engine (a scene torn down with it open): the callbacks check.
  // It may also be answered after a new battle was set up: it then belongs to nothing.
  std::weak_ptr<bool> alive = alive_;
  const std::uint64_t battle = battleSerial_;
  auto quit = [this, alive, battle] {
    // The order matters: battleSerial_ belongs to this object and may be read only after the alive
    // flag has shown that it still exists.
    if (auto a = alive.lock(); a && *a && battle == battleSerial_) BattleQuit();
  };
  MessageHelper::ShowConfirm(text, quit, "战斗结果", quit);
}

void BattleData::CountStatistic(int slot, float add, bool isMax) {
  BattleRecords* records = BattleRecords::TryCurrent();
  if (!records || !records->Statistics) return;
  std::vector<float>& s = *records->Statistics;
  if (slot < 0 || slot >= static_cast<int>(s.size())) return;
  float& v = s[static_cast<std::size_t>(slot)];
  // Either keeps the larger value or adds up. A result that is not finite is discarded and the
  // stored number stays as it was.
  const float next = isMax ? std::max(v, add) : v + add;
  if (std::isfinite(next)) v = next;
}

void BattleData::BattleQuit() {
  // Answered once: the confirm and the cancel of one dialog both lead here.
  if (!awaitingQuit_) return;
  awaitingQuit_ = false;
  for (const BattleUnit& u : Units) {
    if (u.Kind != 0) continue;
    try {
      CompanionData* entry = CompanionMgr::GetCompanion(u.Unit.Id);
      if (entry == nullptr) continue;
      NpcData& stored = entry->Npc;
      // Life is carried over as a share, since battle and stored maxima can differ: 150 of 600
      // becomes 100 of a stored 400. A fallen member comes back with 1.
      const float hp =
          u.Unit.GetHp() <= 0 ? 1.0f : Share(u.Unit.GetHp(), u.Unit.MaxHp) * stored.MaxHp;
      const float mp =
          u.Unit.GetMp() <= 0 ? 1.0f : Share(u.Unit.GetMp(), u.Unit.MaxMp) * stored.MaxMp;
      if (std::isfinite(hp)) stored.SetHp(hp);
      if (std::isfinite(mp)) stored.SetMp(mp);
    } catch (const std::exception& e) {
      engine::Log::Debug(std::string("BattleQuit: write-back of ") + u.Unit.Name + ": " + e.what());
    }
  }
  // The name has to be built before BattleType is reset further down. It stays empty outside story
  // battles, and then no conversation starts.
  std::string story;
  if (Result == BattleResultEnum::Escape) {
    CountStatistic(7, 1, false);
  } else if (Result == BattleResultEnum::Fail) {
    CountStatistic(6, 1, false);
    if (BattleType == BattleTypeEnum::STORY) story = BattleStory + "失败";
  } else {
    CountStatistic(5, 1, false);
    if (BattleType == BattleTypeEnum::STORY) story = BattleStory + "成功";
  }
  BattleType = BattleTypeEnum::NULL_;
  EventPanelDto close;
  close.Action = "Close";
  EventManager::DispachEvent(EventCode::EVENT_BATTLE, &close);
  // Last, so a conversation that starts the next battle is not cut off by this one.
  if (!story.empty()) {
    if (ConversationStarter* starter = ConversationStarter::TryCurrent()) {
      starter->StartConversation(story);
    } else {
      engine::Log::Debug("BattleQuit: no dialogue to start " + story);
    }
  }
}

void BattleData::NextFuBen() {
  // Nothing in this game starts a staged battle; the stage message and the quit are kept.
  BattleLog("副本第" + std::to_string(BattleFuBen) + "回合挑战成功！");
  After(2.0f, [this] {
    EventPanelDto dto;
    dto.Action = "FuBen";
    EventManager::DispachEvent(EventCode::EVENT_BATTLE, &dto);
    BattleQuit();
  });
}

// --- commands of the player's side ---

bool BattleData::IsAutoBattle() const {
  // The stored setting takes precedence; the member autoBattle_ is just the substitute when no
  // records are available.
  if (BattleRecords* r = BattleRecords::TryCurrent(); r && r->IsAutoBattle) return *r->IsAutoBattle;
  return autoBattle_;
}

void BattleData::SetAutoBattle(bool on) {
  if (BattleRecords* r = BattleRecords::TryCurrent(); r && r->IsAutoBattle) {
    *r->IsAutoBattle = on;
  } else {
    autoBattle_ = on;
  }
  // Switching it on while a player's unit waits for a command makes that unit act at once. An open
  // picker is left for the player to finish.
  if (on && state_ == BattleState::PLAY && ValidId(NowUnit) && GetNowUnit().Kind == 0 && !picker_)
    AutoBattle();
}

bool BattleData::Action(const std::string& text) {
  // True means the command was sent, not that it was carried out: an escape refused by
  // ActionChoose still returns true.
  if (state_ != BattleState::PLAY || commandTaken_ || picker_) return false;
  EventPanelDto dto;
  dto.Action = text;
  EventManager::DispachEvent(EventCode::EVENT_BATTLE_ACTION, &dto);
  return true;
}

bool BattleData::ActionSkill(int skillId) {
  if (state_ != BattleState::PLAY || !ValidId(NowUnit) || commandTaken_ || picker_) return false;
  BattleUnit& u = GetNowUnit();
  if (Layer(u, ChenMo) > 0) {
    MessageHelper::ShowInfo(u.Unit.ColorName() + "处于沉默状态，无法使用技能", 1.5f);
    return false;
  }
  const SkillData* skill = SkillManager::GetSkillById(skillId);
  if (skill == nullptr) return false;
  const int level = SkillManager::GetSkillLevel(skillId, u.Unit);
  if (!CheckNowSkillMp(skillId, level)) {
    MessageHelper::ShowInfo(u.Unit.ColorName() + "内力不足，无法使用" + skill->Name, 1.5f);
    return false;
  }
  // Stored before Action, because ActionChoose reads skill and level from the unit during the
  // dispatch.
  u.Skill.Id = skillId;
  u.Skill.Level = level;
  return Action("Skill");
}

bool BattleData::ActionItem(int itemId) {
  // Tested before the item is touched, so nothing is taken from the backpack when the command
  // would be refused anyway.
  if (state_ != BattleState::PLAY || !ValidId(NowUnit) || commandTaken_ || picker_) return false;
  if (!InventoryMgr::ItemCheck(itemId, 1, false)) return false;
  GetNowUnit().Skill.Id = itemId;
  InventoryMgr::AddItem(itemId, -1, true, "");
  return Action("Item");
}

// --- a summary for tools ---

std::string BattleData::Summary() const {
  // These tables are indexed with the enum values, so each must follow the order of its enum and
  // grow with it.
  static const char* kStates[] = {"NULL", "CHOOSE", "WAITING", "PLAY", "ANIMING"};
  static const char* kUnitStates[] = {"NULL", "CHOOSED", "ACTIONING", "WAITING", "DEAD"};
  static const char* kResults[] = {"Success", "Fail", "Escape"};
  std::string s = "turn " + std::to_string(TurnNum) + ", state " +
                  kStates[static_cast<int>(state_)] + ", now " + std::to_string(NowUnit);
  s += resultDecided_ ? std::string(", result ") + kResults[static_cast<int>(Result)]
                      : ", no result";
  for (const BattleUnit& u : Units) {
    s += "\n" + std::to_string(u.ListId) + (u.Kind == 0 ? " [我方] " : " [敌方] ") + u.Unit.Name +
         " 生命 " + OneDecimal(u.Unit.GetHp()) + "/" + OneDecimal(u.Unit.MaxHp) + " 内力 " +
         OneDecimal(u.Unit.GetMp()) + "/" + OneDecimal(u.Unit.MaxMp) + " " +
         kUnitStates[static_cast<int>(u.UnitState)];
    // Only states with at least one layer are listed, and the label is left out when there are
    // none.
    std::string states;
    for (const StringToInt& e : u.GoodStates)
      if (e.Value > 0) states += " " + e.Key + "(" + std::to_string(e.Value) + "层)";
    for (const StringToInt& e : u.BadStates)
      if (e.Value > 0) states += " " + e.Key + "(" + std::to_string(e.Value) + "层)";
    if (!states.empty()) s += " 状态:" + states;
  }
  return s;
}

}  // namespace tolvarin
