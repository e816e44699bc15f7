// How commands and targets are chosen: the opponents' rules, automatic battle, the target
// picker, and the inner arts that act at the start of the battle and of every turn.
#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/base/UtilityHelper.h"
#include "game/battle/BattleData.h"
#include "game/characters/MyHelper.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillManager.h"

namespace tolvarin {
namespace {

// Skill ids an opponent may draw from, in bands of four levels. Integer division puts level 7 in
// case 1 and level 8 in case 2, which shares its pool with case 3 up to level 15. From level 32 on
// the pool is empty and EnemyAction falls back to skill 7. The vectors are static so that the
// returned reference stays valid.
const std::vector<int>& PoolByLevel(int level) {
  static const std::vector<int> kNone;
  static const std::vector<int> k0 = {1};
  static const std::vector<int> k1 = {1, 2};
  static const std::vector<int> k2 = {2, 6, 201};
  static const std::vector<int> k4 = {6, 7, 201};
  static const std::vector<int> k6 = {7};
  switch (level / 4) {
    case 0:
      return k0;
    case 1:
      return k1;
    case 2:
    case 3:
      return k2;
    case 4:
    case 5:
      return k4;
    case 6:
    case 7:
      return k6;
    default:
      return kNone;
  }
}

// The first effect alone decides how many targets a skill takes. An unknown skill, or one without
// effects, counts as reaching one.
int FirstEffectTargets(int skillId, int level) {
  const SkillData* skill = SkillManager::GetSkillById(skillId);
  if (skill == nullptr || skill->Effects.empty()) return 1;
  return skill->Effects.front().GetTargetNum(level);
}

}  // namespace

// --- opponents ---

std::vector<int> BattleData::EnemyTargets(int num) {
  std::vector<int> ids;
  for (const BattleUnit* u : GetPlayers(true))
    ids.push_back(u->ListId);
  // The draw is needed only when more players live than are asked for. Asking for 3 with 2 alive
  // skips it and yields both ids.
  if (num < static_cast<int>(ids.size())) return UtilityHelper::RandomList(ids, num);
  return ids;
}

void BattleData::EnemyAction() {
  if (!ValidId(NowUnit)) return;
  const int id = NowUnit;
  BattleUnit& e = Units[static_cast<std::size_t>(id)];
  e.Action = "Attack";
  // This single target also serves the path further down where no skill can be paid for and the
  // action turns back into an attack.
  e.Targets = EnemyTargets(1);
  if (engine::Random::Value() < 0.5f) {
    e.Action = "Skill";
    // -1 stands for "nothing chosen yet"; the pool draw and the final fallback to skill 7 run only
    // while it is still there.
    e.Skill.Id = -1;
    e.Skill.Level = 0;
    // The second equipped skill is used if there is one and the roll passes. Its level comes from
    // the learned skills and stays 0 if the id is not among them.
    if (e.Unit.SkillEquiped.size() > 1 && MyHelper::Rate(0.7f)) {
      e.Skill.Id = e.Unit.SkillEquiped[1];
      for (const SkillSimple& s : e.Unit.Skills) {
        if (s.Id == e.Skill.Id) {
          e.Skill.Level = s.Level;
          break;
        }
      }
    }
    if (e.Skill.Id == -1) {
      const std::vector<int>& pool = PoolByLevel(e.Unit.GetLevel());
      if (!pool.empty()) {
        e.Skill.Id =
            pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
      }
      if (e.Skill.Id == -1) e.Skill.Id = 7;
    }
    // Affordability at level 0, whatever level is used.
    if (!CheckNowSkillMp(e.Skill.Id, 0)) {
      bool found = false;
      // The first affordable id wins, so the order is a preference: 7 before 201, and 1 as the
      // last resort.
      for (int fallback : {7, 201, 6, 2, 1}) {
        if (CheckNowSkillMp(fallback, 0)) {
          e.Skill.Id = fallback;
          found = true;
          break;
        }
      }
      if (!found) {
        e.Action = "Attack";
        SetUnitState(e, BattleUnitState::ACTIONING);
        ActionSettle(id);
        return;
      }
    }
    e.Targets = EnemyTargets(FirstEffectTargets(e.Skill.Id, 0));
  }
  // Opponents bypass ActionChoose and ShowTarget, so action, skill and targets must all be filled
  // in before ActionSettle carries them out.
  SetUnitState(Units[static_cast<std::size_t>(id)], BattleUnitState::ACTIONING);
  ActionSettle(id);
}

// --- the player's side ---

std::vector<BattleUnit*> BattleData::TargetCandidates(BattleTargetType kind, BattleUnit& u) {
  // Team and Enemy are seen from the player's side whatever unit is passed; u matters for Self
  // alone. The All kinds give the same candidates as the plain ones, because ShowTarget applies
  // the number itself.
  switch (kind) {
    case BattleTargetType::Team:
    case BattleTargetType::TeamAll:
      return GetPlayers(true);
    case BattleTargetType::Enemy:
    case BattleTargetType::EnemyAll:
      return GetEnemys(true);
    case BattleTargetType::Self:
      return {&u};
  }
  return {};
}

void BattleData::ShowTarget(BattleTargetType kind, int num) {
  if (!ValidId(NowUnit)) return;
  BattleUnit& u = GetNowUnit();
  const std::vector<BattleUnit*> candidates = TargetCandidates(kind, u);
  // Automatic battle never opens the picker: it takes the first num living candidates in the order
  // of Units and settles at once.
  if (IsAutoBattle()) {
    u.Targets.clear();
    for (std::size_t i = 0; i < candidates.size() && static_cast<int>(i) < num; ++i)
      u.Targets.push_back(candidates[i]->ListId);
    ActionSettle(u.ListId);
    return;
  }
  u.Targets.clear();
  if (kind == BattleTargetType::Self) {
    u.Targets.push_back(u.ListId);
    ActionSettle(u.ListId);
    return;
  }
  // With no more candidates than picks there is nothing to choose: a skill for 3 targets against 2
  // living opponents takes both and settles without asking.
  if (num >= static_cast<int>(candidates.size())) {
    for (const BattleUnit* c : candidates)
      u.Targets.push_back(c->ListId);
    ActionSettle(u.ListId);
    return;
  }
  // From here the command is suspended. The picker keeps ids, and ChooseTarget or ChooseAbondon
  // takes over once the player answers.
  BattleTargetPicker picker;
  picker.Kind = kind;
  picker.Num = num;
  picker.UnitId = u.ListId;
  for (const BattleUnit* c : candidates)
    picker.Candidates.push_back(c->ListId);
  picker_ = std::move(picker);
  EventPanelDto dto;
  dto.Action = "ShowTarget";
  dto.Num = static_cast<float>(num);
  EventManager::DispachEvent(EventCode::EVENT_BATTLE, &dto);
}

void BattleData::ChooseTarget(int listId) {
  if (!picker_) return;
  if (std::find(picker_->Candidates.begin(), picker_->Candidates.end(), listId) ==
      picker_->Candidates.end()) {
    return;
  }
  // Copied out first, because the picker that holds it is reset before ActionSettle needs the id.
  const int unit = picker_->UnitId;
  GetUnit(unit).Targets.push_back(listId);
  // With Num 2, the pick that brings Picks to 2 closes the picker and settles; until then the
  // method just returns and waits for another.
  if (++picker_->Picks >= picker_->Num) {
    picker_.reset();
    ActionSettle(unit);
  }
}

void BattleData::ChooseAbondon() {
  if (!picker_) return;
  const int unit = picker_->UnitId;
  // Only the picker has to go: commandTaken_ is set in ActionSettle, which has not run yet, so
  // ActionChoose will accept a new command.
  picker_.reset();
  // The engine stays in PLAY: the unit may give another command.
  SetUnitState(GetUnit(unit), BattleUnitState::CHOOSED);
}

std::vector<SkillSimple> BattleData::AutoSkillOrder(int id) {
  std::vector<SkillSimple> list;
  if (!ValidId(id)) return list;
  BattleUnit& u = Units[static_cast<std::size_t>(id)];
  for (const SkillSimple& s : u.Unit.GetEquipedSkillList()) {
    const SkillData* skill = SkillManager::GetSkillById(s.Id);
    // Dropping unknown skills here is what lets keyOf below use the looked-up pointer without a
    // check.
    if (skill == nullptr || skill->Name == "普通攻击") continue;
    // A skill qualifies if at least one of its effects has Kind 0 and the unit can pay for it at
    // its own level.
    const bool hasDemage = std::any_of(skill->Effects.begin(), skill->Effects.end(),
                                       [](const SkillEffectData& e) { return e.Kind == 0; });
    if (hasDemage && CheckSkillMp(s.Id, s.Level, id)) list.push_back(s);
  }
  const int opponents = static_cast<int>((u.Kind == 0 ? GetEnemys(true) : GetPlayers(true)).size());
  // A skill that reaches more opponents comes first until both reach all of them; then the
  // expected damage, multi-hit skills counted at 70%.
  struct Key {
    int Reach;
    float Score;
  };
  auto keyOf = [opponents](const SkillSimple& s) {
    const SkillData* skill = SkillManager::GetSkillById(s.Id);
    const int t = skill->GetTargetNum(s.Level);
    const float h = static_cast<float>(skill->GetTimesNum(s.Level));
    const float a = skill->GetAttackMulti(s.Level);
    // Capping the reach makes a 5-target and a 2-target skill equal against 2 opponents, so the
    // score decides. Three hits at 1.0 score 3 * 1.0 * 0.7 = 2.1 and beat one hit at 2.0.
    return Key{std::min(t, opponents), h * a * (h >= 2 ? 0.7f : 1.0f)};
  };
  std::vector<std::pair<Key, SkillSimple>> keyed;
  for (const SkillSimple& s : list)
    keyed.emplace_back(keyOf(s), s);
  // Stable, so skills with equal reach and score keep their equipped order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
    if (x.first.Reach != y.first.Reach) return x.first.Reach > y.first.Reach;
    return x.first.Score > y.first.Score;
  });
  list.clear();
  for (const auto& k : keyed)
    list.push_back(k.second);
  return list;
}

void BattleData::AutoBattle() {
  if (state_ != BattleState::PLAY || !ValidId(NowUnit)) return;
  BattleUnit& u = GetNowUnit();
  // ActionSkill refuses a silenced unit, and this path does not go through it, so the same rule is
  // applied here.
  if (Layer(u, ChenMo) > 0) {
    Action("Attack");
    return;
  }
  const std::vector<SkillSimple> order = AutoSkillOrder(NowUnit);
  if (order.empty()) {
    Action("Attack");
    return;
  }
  // The skill must be stored before Action, since ActionChoose reads it from the unit while
  // handling the event.
  u.Skill = order.front();
  Action("Skill");
}

// --- inner arts ---

std::vector<BattleUnit*> BattleData::GetTargetList(const std::vector<BattleUnit*>& ori, int num) {
  std::vector<BattleUnit*> pool = ori;
  // Returning early here also guarantees that the loop below draws from a pool larger than num, so
  // it cannot run empty.
  if (num >= static_cast<int>(pool.size())) return pool;
  std::vector<BattleUnit*> taken;
  if (num <= 0) return taken;
  for (int i = 0; i < num; ++i) {
    const int k = engine::Random::Range(0, static_cast<int>(pool.size()));
    taken.push_back(pool[static_cast<std::size_t>(k)]);
    // Removing each drawn unit keeps it from being drawn twice; pool is a copy, so the caller's
    // list is unchanged.
    pool.erase(pool.begin() + k);
  }
  return taken;
}

std::vector<BattleUnit*> BattleData::GetTargets(BattleTargetType tp, BattleUnit& owner, int num) {
  // Unlike TargetCandidates, this settles the choice itself: Team and Enemy draw num living units
  // at random, while the All kinds ignore num.
  switch (tp) {
    case BattleTargetType::Self:
      return {&owner};
    case BattleTargetType::Team:
      return GetTargetList(GetPlayers(true), num);
    case BattleTargetType::TeamAll:
      return GetPlayers(true);
    case BattleTargetType::Enemy:
      return GetTargetList(GetEnemys(true), num);
    case BattleTargetType::EnemyAll:
      return GetEnemys(true);
  }
  return {};
}

// BattleStart passes 0 and NextTurn passes 1; entries with another EffectTime are skipped.
void BattleData::BattleGongFaEffect(int effectTime) {
  try {
    // Only the player's side: opponents' inner arts never act. Fallen members' still do.
    for (BattleUnit* unit : GetPlayers(false)) {
      const NpcData& n = unit->Unit;
      if (n.GongFaEquiped == -1) continue;
      const GFSimple* learned = nullptr;
      for (const GFSimple& g : n.GongFas) {
        if (g.Id == n.GongFaEquiped) {
          learned = &g;
          break;
        }
      }
      // An inner art that is equipped but not among the learned ones has no level to compute with,
      // so it does nothing.
      if (learned == nullptr) continue;
      const GongFaData* gf = SkillManager::GetGFById(n.GongFaEquiped);
      if (gf == nullptr) continue;
      const int level = learned->Level;
      for (const GongFaBattleEffect& entry : gf->Battle) {
        if (entry.EffectTime != effectTime) continue;
        // The cast drops the fraction: a value of 2.9 gives 2 layers.
        const int layers = static_cast<int>(entry.GetValue(level));
        for (BattleUnit* r : GetTargets(entry.TargetType, *unit, entry.TargetNum))
          AddUnitState(r->ListId, entry.Name, layers, false);
      }
    }
  } catch (const std::exception& e) {
    // The try block surrounds the whole loop, so an exception ends the remaining effects of this
    // call, but the battle goes on.
    engine::Log::Debug(std::string("战斗功法效果：") + e.what());
  }
}

}  // namespace tolvarin
