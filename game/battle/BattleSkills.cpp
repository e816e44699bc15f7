// Skill use, the damage step and the battle states of BattleData.
#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/battle/BattleData.h"
#include "game/characters/MyHelper.h"
#include "game/characters/PeopleState.h"
#include "game/items/InventoryMgr.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillManager.h"

namespace tolvarin {
namespace {

// Upper limit for the damage of a single hit.
constexpr float kMaxDemage = 1000000000.0f;

// Returns the position in the list or -1. The same position indexes the unit's own state array, so
// the name lists and those arrays must keep the same order.
template <std::size_t N>
int IndexOf(const std::array<const char*, N>& names, const std::string& name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace

// --- states ---

void BattleData::AddLayers(BattleUnit& u, bool good, int index, int layer) {
  // The layers stay within 0 and MaxLayer: 39 plus 4 gives 40, and 1 minus 3 gives 0. The event
  // goes out only when the stored value really changed, so adding to a full state is silent. The
  // index must be valid; callers get it from IndexOf.
  int& v = good ? u.GoodStates[static_cast<std::size_t>(index)].Value
                : u.BadStates[static_cast<std::size_t>(index)].Value;
  const int before = v;
  v = std::clamp(v + layer, 0, MaxLayer);
  if (v != before)
    UnitEvent("Buff", u.ListId,
              good ? GoodStates[static_cast<std::size_t>(index)]
                   : BadStates[static_cast<std::size_t>(index)]);
}

void BattleData::AddUnitState(int id, const std::string& name, int layer, bool IsForce) {
  if (!ValidId(id)) return;
  BattleUnit& u = Units[static_cast<std::size_t>(id)];
  // Protection works on the name alone, so a negative layer is held back too; taking layers off a
  // protected unit needs IsForce. One layer of JingTi or BaTi is enough, and none is used up here.
  if (!IsForce) {
    if (Layer(u, JingTi) > 0 && (name == "外伤" || name == "内伤")) return;
    if (Layer(u, BaTi) > 0 && (name == "晕眩" || name == "混乱")) return;
  }
  if (int g = IndexOf(GoodStates, name); g >= 0) {
    AddLayers(u, true, g, layer);
  } else if (int b = IndexOf(BadStates, name); b >= 0) {
    AddLayers(u, false, b, layer);
  }
}

// An invalid unit or an unknown state name reads as 0 layers, the same as a state that isn't
// present.
int BattleData::GetStateLayer(int id, const std::string& name) const {
  if (!ValidId(id)) return 0;
  const BattleUnit& u = Units[static_cast<std::size_t>(id)];
  if (int g = IndexOf(GoodStates, name); g >= 0)
    return u.GoodStates[static_cast<std::size_t>(g)].Value;
  if (int b = IndexOf(BadStates, name); b >= 0)
    return u.BadStates[static_cast<std::size_t>(b)].Value;
  return 0;
}

// Each layer is worth 1% of the unit's own value, and the unit itself isn't changed. Attack 200
// with 10 layers of XuLi, 5 of XuRuo and 3 of CuiRuo gives 20 - 10 - 6 = +4. Because the share is
// relative, a unit with Crit 0 gains nothing from JingZhun.
BattleData::Adjust BattleData::AdjustOf(const BattleUnit& u) const {
  const NpcData& n = u.Unit;
  auto pct = [](float base, int layers) { return base * 0.01f * static_cast<float>(layers); };
  Adjust a;
  a.Attack = pct(n.Attack, Layer(u, XuLi)) - pct(n.Attack, Layer(u, XuRuo)) -
             pct(n.Attack, Layer(u, CuiRuo));
  a.Defend = pct(n.Defend, Layer(u, JianGu));
  a.Crit = pct(n.Crit, Layer(u, JingZhun));
  a.Dodge = pct(n.Dodge, Layer(u, ShenYin));
  a.Speed = pct(n.Speed, Layer(u, ShenXing)) - pct(n.Speed, Layer(u, ChiHuan));
  return a;
}

// Gives callers outside the class the sums that the damage step takes from AdjustOf; an invalid id
// gives an untouched NpcData.
NpcData BattleData::GetUnitAdd(int id) const {
  NpcData add;
  if (!ValidId(id)) return add;
  const Adjust a = AdjustOf(Units[static_cast<std::size_t>(id)]);
  add.Speed = a.Speed;
  add.Attack = a.Attack;
  add.Defend = a.Defend;
  add.Crit = a.Crit;
  add.Dodge = a.Dodge;
  return add;
}

// --- skills ---

bool BattleData::CheckSkillMp(int skillid, int level, int id) {
  if (!ValidId(id)) return false;
  const SkillData* skill = SkillManager::GetSkillById(skillid);
  if (skill == nullptr) return false;
  return skill->GetMp(level) <= Units[static_cast<std::size_t>(id)].Unit.GetMp();
}

void BattleData::SkillSpecialLog(const NpcData& n, const std::string& effectName,
                                 const std::string& content, bool isAdditional) {
  BattleLog(n.ColorName() + "触发" + effectName + (isAdditional ? "额外效果：" : "效果：") +
            content);
}

// The normal attack is skill 0 and goes through UseSkill like the others, using the targets
// already stored in the unit.
void BattleData::NormalAttack(int id) {
  if (!ValidId(id)) return;
  BattleUnit& u = Units[static_cast<std::size_t>(id)];
  u.Skill.Id = 0;
  for (const SkillSimple& s : u.Unit.Skills) {
    if (s.Id == 0) {
      u.Skill.Level = s.Level;
      break;
    }
  }
  UseSkill(id);
}

// Carries out the skill and targets already stored in the unit. The order is: special rules,
// effects, the wait that leads on, the inner force cost, the log line. Whether the unit can afford
// the skill isn't tested here; that is CheckSkillMp's part.
void BattleData::UseSkill(int id) {
  if (!ValidId(id)) return;
  const int skillId = Units[static_cast<std::size_t>(id)].Skill.Id;
  const int level = Units[static_cast<std::size_t>(id)].Skill.Level;
  const SkillData* found = SkillManager::GetSkillById(skillId);
  // The action still has to be ended when the skill is unknown, or the battle would stay with this
  // unit.
  if (found == nullptr) {
    engine::Log::Debug("UseSkill: no skill " + std::to_string(skillId) + "; the action passes");
    WaitEndEffect(false);
    return;
  }
  // A copy: a rule below may reach the content (items, money) while this runs.
  const SkillData skill = *found;
  // The acting person: the record of the unit now acting.
  const NpcData actor = GetNowUnit().Unit;
  UnitEvent("Skill", id, skill.Name);
  // Copied, so the loops below don't depend on the unit's own list while states and life change.
  const std::vector<int> targets = Units[static_cast<std::size_t>(id)].Targets;
  // Only unit 0 on the player's side affects fame, goodness, items and money; other party members
  // using the same skill skip those rules.
  const bool isPlayer = id == 0 && Units[0].Kind == 0;

  for (const std::string& special : skill.Specials) {
    if (special == "下三滥") {
      if (!isPlayer) continue;
      SkillSpecialLog(actor, special, "声望-1，善恶-1", false);
      MyHelper::AddFame(-1, false);
      MyHelper::AddGood(-1, false);
    } else if (special == "点石成金") {
      if (!isPlayer) continue;
      // The chance is drawn first, and the backpack is looked at only when it succeeds. One 石头 is
      // exchanged for 2 to 5 money.
      if (engine::Random::Value() < 0.2f && InventoryMgr::ItemCheck("石头", 1, false)) {
        const int n = engine::Random::Range(2, 6);
        SkillSpecialLog(actor, special, "石头-1，获得" + std::to_string(n) + "金钱", false);
        InventoryMgr::AddItem("石头", -1, false);
        MyHelper::AddMoney(static_cast<float>(n), false);
      }
    } else if (special == "寒江孤影") {
      // The side that opposes the player, whoever acts.
      const std::vector<BattleUnit*> enemies = GetEnemys(false);
      // Counts opponents with more life than the actor had when the skill began. Against three,
      // one or two such opponents give 4 layers and all three give 8; an empty list gives none,
      // because c must be at least 1.
      int c = 0;
      for (const BattleUnit* e : enemies)
        if (e->Unit.GetHp() > actor.GetHp()) ++c;
      if (c >= 1) {
        AddUnitState(id, "神隐", 4, false);
        SkillSpecialLog(actor, special, "获得4层神隐", false);
        if (c >= static_cast<int>(enemies.size())) {
          SkillSpecialLog(actor, special, "额外获得4层神隐", true);
          AddUnitState(id, "神隐", 4, false);
        }
      }
    } else if (special == "沙尘暴") {
      for (int t : targets) {
        if (!ValidId(t)) continue;
        if (engine::Random::Value() < 0.5f) {
          SkillSpecialLog(actor, special,
                          Units[static_cast<std::size_t>(t)].Unit.ColorName() + "获得2层晕眩",
                          false);
          AddUnitState(t, "晕眩", 2, false);
        }
      }
    } else if (special == "龙游四海") {
      SkillSpecialLog(actor, special, "天降神龙", false);
    }
  }

  // Every state has its own draw, and none is forced, so the protection in AddUnitState applies.
  auto rollStates = [this](const SkillEffectData& effect, int t) {
    for (const AddState& s : effect.AddStates)
      if (engine::Random::Value() < s.Rate) AddUnitState(t, s.Name, s.Layer, false);
  };
  bool usedDemage = false;
  for (const SkillEffectData& effect : skill.Effects) {
    // States are rolled once per target before the damage, so they already count in it: a 外伤 added
    // here can trigger 胸口碎大石 on the first hit. The number of hits doesn't repeat these rolls.
    if (effect.Kind == 0) {
      const float m = skill.GetMulti(effect, level);
      for (int t : targets)
        rollStates(effect, t);
      CalculateDemage(id, effect.GetTimesNum(level), m);
      usedDemage = true;
    } else if (effect.Kind == 1) {
      // The amount keeps its sign, so a positive one raises life or inner force. No giver is
      // passed, so this isn't treated as a hit.
      const float m = skill.GetMulti(effect, level);
      for (int t : targets) {
        rollStates(effect, t);
        if (effect.DemageType == "生命") {
          ChangeHp(t, m, true);
        } else if (effect.DemageType == "内力") {
          ChangeMp(t, m, true);
        }
      }
    } else if (effect.Kind == 2) {
      // As the skill's only effect, its states go to the chosen targets. Beside other effects,
      // those targets belong to the main effect, so only a Self entry is applied, to the user.
      if (skill.Effects.size() == 1) {
        for (int t : targets)
          rollStates(effect, t);
      } else if (effect.SkillObject == BattleTargetType::Self) {
        rollStates(effect, id);
      }
    }
  }

  // A skill that did damage goes on through the hit effect's wait; one without damage ends the
  // acting unit's action directly.
  if (usedDemage) {
    WaitEndEffect(true);
  } else {
    WaitEndAction(NowUnit);
  }
  // Paid after the effects, so inner force given by this very skill is added before the cost is
  // taken.
  ChangeMp(id, -skill.GetMp(level), true);
  BattleLog(actor.ColorName() + "使用了" + skill.Name);
}

// Returns what is added to the skill's multiplier, not a factor: 南宫箭术 at level 10 adds 0.3.
// CalculateDemage calls this for every hit on every target, so the rules with side effects (money,
// life, states) are also rolled once per hit, before dodging is decided.
float BattleData::SpecialBonus(const SkillData* skill, BattleUnit& a, BattleUnit& t) {
  if (skill == nullptr) return 0;
  float add = 0;
  const NpcData& n = a.Unit;
  for (const std::string& special : skill->Specials) {
    if (special == "南宫一箭") {
      add += static_cast<float>(n.GetGongFaLevel("南宫箭术")) * 0.03f;
    } else if (special == "强身健体") {
      add += static_cast<float>(n.GetGongFaLevel("强身健体术")) * 0.025f;
    } else if (special == "少林内力" || special == "青城内力" || special == "武当内力" ||
               special == "华山内力") {
      // For these four the special's own name is also the name of the inner art whose level is
      // read.
      add += static_cast<float>(n.GetGongFaLevel(special)) * 0.025f;
    } else if (special == "江湖内力") {
      add += static_cast<float>(n.GetGongFaLevel("江湖心法")) * 0.025f;
    } else if (special == "猴子偷桃") {
      // The player is paid whichever side attacks.
      if (MyHelper::Rate(0.15f))
        MyHelper::AddMoney(static_cast<float>(engine::Random::Range(20, 31)), true);
    } else if (special == "何处秋风") {
      // Takes 15% of the target's current life apart from the hit itself: 200 life loses 30. The
      // form without a giver is used, so it brings the attacker no life-steal.
      if (MyHelper::Rate(0.2f)) ChangeHp(t.ListId, t.Unit.GetHp() * -0.15f, true);
    } else if (special == "胸口碎大石") {
      // Only deepens an existing wound; a target without 外伤 isn't affected.
      if (Layer(t, WaiShang) >= 1 && MyHelper::Rate(0.5f)) AddUnitState(t.ListId, "外伤", 2, false);
    } else if (special == "银龙出鞘") {
      for (const BattleUnit* m : GetTeams(a))
        if (m->Unit.Sex == SexType::Female) add += 0.1f;
    } else if (special == "无招胜有招") {
      bool weapon = false;
      for (const EquipmentBase& e : equips_[static_cast<std::size_t>(a.ListId)])
        weapon = weapon || e.EquipType == EquipType::Weapon;
      // The bonus is flat: a multiplier of 1.5 becomes 5.5 for an attacker who wore no weapon at
      // set-up.
      if (!weapon) add += 4.0f;
    } else if (special == "下三滥") {
      // Grows as Good falls below zero: -600 adds 0.2, and from -900 down it stays at 0.3.
      if (n.Good < 0) add += std::clamp(static_cast<float>(n.Good) / -3000.0f, 0.0f, 0.3f);
    } else if (special == "太祖神威") {
      for (const EquipmentBase& e : equips_[static_cast<std::size_t>(a.ListId)]) {
        if (e.Name == "太祖棒") {
          // Stops at the first match, so the piece counts once.
          add += 0.2f;
          break;
        }
      }
    }
  }
  return add;
}

// Adds to the same multiplier as SpecialBonus, but only for attackers of Kind 0. The team is
// counted first because the 201 bonus depends on its make-up.
float BattleData::EquipBonus(BattleUnit& a, BattleUnit& t) {
  if (a.Kind != 0) return 0;
  float add = 0;
  const std::vector<BattleUnit*> team = GetTeams(a);
  int males = 0;
  int females = 0;
  for (const BattleUnit* m : team) {
    if (m->Unit.Sex == SexType::Male) ++males;
    if (m->Unit.Sex == SexType::Female) ++females;
  }
  for (const BattleUnit* m : team) {
    // Pieces worn by the whole team count and add up: two of them give 0.16 once there are at
    // least one male and two females.
    for (const EquipmentBase& e : equips_[static_cast<std::size_t>(m->ListId)])
      if (e.Special == 201 && males >= 1 && females >= 2) add += 0.08f;
  }
  for (const EquipmentBase& e : equips_[static_cast<std::size_t>(a.ListId)]) {
    // From here only the attacker's own pieces matter, and each adds its share: three with Special
    // 0 give 0.3 against a target of level 10 or below.
    if (e.Special == 0 && t.Unit.GetLevel() <= 10) add += 0.1f;
    if (e.Special == 204 && (t.Unit.Name.find("舍管") != std::string::npos ||
                             t.Unit.Name.find("保安") != std::string::npos)) {
      add += 0.3f;
    }
  }
  return add;
}

// Strikes all targets once per round, for the given number of rounds. For each hit it settles the
// critical, the bonuses, the damage and the dodge in that order, then passes the result to
// ChangeHp. deMulti is the multiplier from the skill effect, before bonuses.
void BattleData::CalculateDemage(int id, int times, float deMulti) {
  if (!ValidId(id)) return;
  // A battle that has ended must stay in NULL_, since any other state would make IsRunning true
  // again.
  if (IsRunning()) SetBattleState(BattleState::ANIMING);
  const SkillData* skill = SkillManager::GetSkillById(Units[static_cast<std::size_t>(id)].Skill.Id);
  const std::vector<int> targets = Units[static_cast<std::size_t>(id)].Targets;
  for (int rep = 0; rep < times; ++rep) {
    for (int tid : targets) {
      if (!ValidId(tid)) continue;
      BattleUnit& a = Units[static_cast<std::size_t>(id)];
      BattleUnit& t = Units[static_cast<std::size_t>(tid)];
      // Worked out anew for each hit, because earlier hits and specials may have changed the
      // states.
      const Adjust aAdd = AdjustOf(a);
      const float critChance = a.Unit.Crit + aAdd.Crit;
      float attack = a.Unit.Attack + aAdd.Attack;
      if (engine::Random::Value() < critChance) {
        // Applied before defence is subtracted, so a critical raises the result by more than its
        // factor.
        attack *= a.Unit.CritDemage;
        ShowOn(id, "Crit", 0);
      }
      const float defence = t.Unit.Defend + AdjustOf(t).Defend;
      float multi = deMulti + SpecialBonus(skill, a, t);
      multi += EquipBonus(a, t);
      const float r1 = engine::Random::Range(0.9f, 1.1f);
      const float r2 = engine::Random::Range(0.9f, 1.1f);
      // With a multiplier of 1.5, attack 200, defence 100 and both random factors at 1, the damage
      // is 300 - 75 = 225; a critical with factor 2 makes it 600 - 75 = 525. However strong the
      // defence, a hit that lands does at least 1.
      float demage = std::clamp(multi * (attack * r1) - 0.75f * (defence * r2), 1.0f, kMaxDemage);
      // std::clamp lets NaN through, so it is caught here before it can reach life or the
      // statistics.
      if (!std::isfinite(demage)) demage = 1;
      float dodge = t.Unit.Dodge + AdjustOf(t).Dodge;
      // A Hit of 0.8 adds 0.14 to the target's dodge chance, while 1.1 takes 0.1 away.
      dodge += a.Unit.Hit < 1 ? (1 - a.Unit.Hit) * 0.7f : -(a.Unit.Hit - 1);
      if (engine::Random::Value() < dodge) {
        ShowOn(tid, "Dodge", 0);
        // Set after the clamp, so a dodged hit really does 0 instead of the minimum of 1.
        demage = 0;
      }
      // Slots 8 and 10 take the largest hit and the sum dealt by the player's unit, 9 and 11 the
      // same for hits it receives. If that unit strikes itself, the hit counts only as dealt.
      if (id == 0 && a.Kind == 0) {
        CountStatistic(8, demage, true);
        CountStatistic(10, demage, false);
      } else if (tid == 0 && t.Kind == 0) {
        CountStatistic(9, demage, true);
        CountStatistic(11, demage, false);
      }
      // This form knows the giver, which its life-steal needs; it is called for dodged hits too,
      // with an amount of 0.
      ChangeHp(id, tid, -demage);
    }
  }
  // Given once after all hits, however many there were. UseSkill calls this method per damage
  // effect, so a skill with two of them gives 12 layers, up to MaxLayer.
  if (skill != nullptr) {
    for (const std::string& special : skill->Specials)
      if (special == "咫尺天涯") AddUnitState(id, "神隐", 6, false);
  }
}

}  // namespace tolvarin
