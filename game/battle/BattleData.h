#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/EventData.h"
#include "game/base/EventManager.h"
#include "game/base/Singleton.h"
#include "game/battle/BattleEnums.h"
#include "game/battle/BattleRewardData.h"
#include "game/battle/BattleTargetPicker.h"
#include "game/battle/BattleUnit.h"
#include "game/characters/NpcData.h"
#include "game/characters/Pet.h"
#include "game/items/EquipmentBase.h"
#include "game/skills/SkillEnums.h"

namespace tolvarin {

struct SkillData;

// What happens to one unit, for the battle screen: a unit-state change ("UnitState"), a change
// of state layers ("Buff"), a skill caption ("Skill", Text = the skill's name) and a hit effect
// after a damage skill ("Effect", Text = the giver's skill family). Raised with EVENT_BATTLE_BUFF.
struct BattleUnitEventDto : ISFEventData {
  std::string Kind;
  int UnitId = 0;
  std::string Text;
};

// The one battle engine of the main scene: the party's active members against a group of
// opponents, turn by turn in speed order, with skills, states, inner arts, the single result,
// the write-back of life and inner force and the rewards. It runs without any window: every
// change goes out on the event bus (EVENT_BATTLE_* codes), pauses are timed steps resumed by
// Step (the node's update), and a player-side command comes from the command methods below or
// from automatic battle. The records are reached through the session's views.
class BattleData : public Singleton<BattleData> {
 public:
  enum class BattleResultEnum : int { Success = 0, Fail = 1, Escape = 2 };

  static constexpr int MaxLayer = 40;
  static constexpr int GoodStateCount = 10;
  static constexpr int BadStateCount = 9;
  static const std::array<const char*, GoodStateCount> GoodStates;
  static const std::array<const char*, BadStateCount> BadStates;

  // Indexes into a unit's GoodStates / BadStates.
  enum Good { LiaoShang, JiQi, JingTi, BaTi, XuLi, JianGu, JingZhun, ShenYin, ShenXing, XiXue };
  enum Bad { WaiShang, NeiShang, ZhongDu, YunXuan, HunLuan, XuRuo, CuiRuo, ChenMo, ChiHuan };

  BattleData();
  ~BattleData() override;
  BattleData(const BattleData&) = delete;
  BattleData& operator=(const BattleData&) = delete;

  std::string BattleStory;
  BattleTypeEnum BattleType = BattleTypeEnum::NULL_;
  int BattleFuBen = 0;
  std::vector<std::string> Enemy_1;
  std::vector<std::string> Enemy_2;
  EventPanelDto panelDto;
  EventAttributeDto atDto;
  EventAttributeDto stateDto;
  std::vector<BattleUnit> Units;
  bool CanEscape = true;
  int TurnNum = 0;
  float TotalTime = 0;
  int NowUnit = 0;
  float WaitStartTime = 0.25f;
  float WaitActionTime = 0.75f;
  float SpeedRate = 1;
  BattleResultEnum Result = BattleResultEnum::Success;
  std::vector<std::string> Log;
  std::vector<Pet> petList;

  BattleState battleState() const { return state_; }
  void SetBattleState(BattleState state);
  void SetUnitState(BattleUnit& unit, BattleUnitState state);

  // --- set-up and queries ---
  // The caller passes copies; the engine changes their hit points.
  void BattleInit(std::vector<NpcData> enemy, BattleTypeEnum battleType);
  // Each name built with NpcMgr::RandomNpc(name, factor), in order; unknown names are skipped.
  void BattleInit(const std::vector<std::string>& enemy, float factor, BattleTypeEnum battleType);
  BattleUnit& GetUnit(int id);
  BattleUnit& GetNowUnit() { return GetUnit(NowUnit); }
  std::vector<BattleUnit*> GetPlayers(bool islimit);
  std::vector<BattleUnit*> GetEnemys(bool islimit);
  std::vector<BattleUnit*> GetTeams(const BattleUnit& unit);
  bool CheckChoose(const BattleUnit& unit) const {
    return unit.UnitState == BattleUnitState::NULL_;
  }
  static std::vector<StringToInt> GetUnitStates(bool isGood);
  // Whether a battle is on: from its first turn until its result.
  bool IsRunning() const { return state_ != BattleState::NULL_; }
  // Whether a result was decided and the battle has not been quit yet.
  bool AwaitingQuit() const { return awaitingQuit_; }

  // --- changes, each followed by its event ---
  void ChangeHp(int receiver, float amount, bool showDemage);
  void ChangeHp(int giver, int receiver, float amount);  // a hit: life-steal of the giver
  void ChangeMp(int id, float amount, bool showDemage);
  void BattleLog(const std::string& text);

  // --- flow ---
  void BattleStart();
  void NextTurn();
  void EnterChoose();
  void ChooseNowUnit();
  void ActionChoose(ISFEventData* eventData);
  void ActionSettle(int id);
  void BattleResultCheck(ISFEventData* eventData);
  void BattleFinishCheck();
  void BattleResult(BattleResultEnum kind);
  void ShowBattleConfirm(const std::string& text);
  void BattleQuit();
  void NextFuBen();

  // Runs the pauses that are due and counts the battle's time. The node's update calls it.
  void Step(float dt);
  bool HasPendingSteps() const { return !steps_.empty(); }

  // --- commands of the player's side (the command bar's rules) ---
  // Sends a command text while the engine waits for one (state PLAY); false otherwise.
  bool Action(const std::string& text);
  // A skill of the acting unit: refused with a line when silenced or short of inner force.
  bool ActionSkill(int skillId);
  // An item from the player's backpack, taken only when the command goes out.
  bool ActionItem(int itemId);
  // The automatic command for the acting player-side unit.
  void AutoBattle();
  bool IsAutoBattle() const;
  // Changes the setting; a player-side unit waiting for its command then acts at once.
  void SetAutoBattle(bool on);
  // The automatic order of the candidate skills (learned entries) of a unit, best first.
  std::vector<SkillSimple> AutoSkillOrder(int id);

  // --- enemies and targets ---
  void EnemyAction();
  std::vector<int> EnemyTargets(int num);
  void ShowTarget(BattleTargetType kind, int num);
  // The manual target picker while a player-side command waits for its targets.
  BattleTargetPicker* Picker() { return picker_ ? &*picker_ : nullptr; }
  void ChooseTarget(int listId);
  void ChooseAbondon();

  // --- skills, damage and states ---
  void NormalAttack(int id);
  void UseSkill(int id);
  void CalculateDemage(int id, int times, float deMulti);
  void SkillSpecialLog(const NpcData& n, const std::string& effectName, const std::string& content,
                       bool isAdditional);
  bool CheckSkillMp(int skillid, int level, int id);
  bool CheckNowSkillMp(int skillid, int level) { return CheckSkillMp(skillid, level, NowUnit); }
  void AddUnitState(int id, const std::string& name, int layer, bool IsForce);
  int GetStateLayer(int id, const std::string& name) const;
  // Only Speed, Attack, Defend, Crit and Dodge are set: the sums of the state adjustments.
  NpcData GetUnitAdd(int id) const;

  // --- inner arts ---
  void BattleGongFaEffect(int effectTime);
  std::vector<BattleUnit*> GetTargets(BattleTargetType tp, BattleUnit& owner, int num);
  static std::vector<BattleUnit*> GetTargetList(const std::vector<BattleUnit*>& ori, int num);

  // --- rewards ---
  void GetReward();
  // Adds the reward for one defeated person; items named in notContains are taken out again.
  static void GetEnemyReward(const NpcData& npc, BattleRewardData& reward,
                             const std::vector<std::string>* notContains = nullptr);

  // A short text of the battle for tools: turn, state, result and every unit.
  std::string Summary() const;

 protected:
  void OnUpdate(float dt) override { Step(dt); }

 private:
  struct Adjust {
    float Speed = 0, Attack = 0, Defend = 0, Crit = 0, Dodge = 0;
  };
  struct TimedStep {
    float Wait = 0;
    std::uint64_t Battle = 0;
    std::function<void()> Run;
  };

  void After(float seconds, std::function<void()> run);
  void WaitStartAction(BattleUnit& u);
  void WaitEndEffect(bool needWait);
  void WaitEndAction(int id);
  void RewardStep(std::vector<NpcData> defeated, std::size_t next,
                  std::shared_ptr<BattleRewardData> reward);
  void FinishReward(BattleRewardData& reward);
  void AddLayers(BattleUnit& u, bool good, int index, int layer);
  int& Layer(BattleUnit& u, Good s) { return u.GoodStates[s].Value; }
  int& Layer(BattleUnit& u, Bad s) { return u.BadStates[s].Value; }
  int Layer(const BattleUnit& u, Good s) const { return u.GoodStates[s].Value; }
  int Layer(const BattleUnit& u, Bad s) const { return u.BadStates[s].Value; }
  Adjust AdjustOf(const BattleUnit& u) const;
  bool ValidId(int id) const { return id >= 0 && id < static_cast<int>(Units.size()); }
  void ShowOn(int unitId, const std::string& kind, float num);
  void UnitEvent(const std::string& kind, int unitId, const std::string& text = "");
  float SpecialBonus(const SkillData* skill, BattleUnit& a, BattleUnit& t);
  float EquipBonus(BattleUnit& a, BattleUnit& t);
  std::vector<BattleUnit*> TargetCandidates(BattleTargetType kind, BattleUnit& u);
  void CountStatistic(int slot, float add, bool isMax);

  BattleState state_ = BattleState::NULL_;
  bool autoBattle_ = true;  // used when the session does not hold the setting
  bool resultDecided_ = false;
  bool awaitingQuit_ = false;
  // The acting unit's command has been carried out; no second one until the next unit.
  bool commandTaken_ = false;
  std::uint64_t battleSerial_ = 0;
  std::vector<TimedStep> steps_;
  // What each unit wears, read once at set-up: pieces do not change during a battle.
  std::vector<std::vector<EquipmentBase>> equips_;
  std::optional<BattleTargetPicker> picker_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  EventSubscription attributeSub_;
  EventSubscription actionSub_;
};

using BattleResultEnum = BattleData::BattleResultEnum;

}  // namespace tolvarin
