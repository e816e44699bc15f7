// Automatic 4-against-4 battles, rules only, stepped with dt = 1 s so every pause resolves in
// one step.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "game/base/MessageHelper.h"
#include "game/battle/BattleData.h"
#include "game/characters/CompanionData.h"
#include "game/session/GameMgr.h"
#include "game/skills/SkillData.h"
#include "tests/support/BareSession.h"

namespace tolvarin::bench {
namespace {

// Times whole automatic battles on a bare session. MakeSkill and Fighter build the skill table, a
// party of four and four foes, and fighters name their skills by id, so an id they carry needs its
// entry in GameMgr::InData(). Each iteration restores the party, starts a battle, steps it to its
// end, quits it and clears the messages. One BattleData serves every iteration, so BattleQuit has
// to come before the next BattleInit.
SkillData MakeSkill(int id, const std::string& name, int targets, int times, float multi, int mp) {
  SkillData s;
  s.Id = id;
  s.Name = name;
  s.NeedMp = {mp};
  SkillEffectData e;
  e.SkillObject = BattleTargetType::Enemy;
  e.Targets = {targets};
  e.Times = {times};
  e.FixedMulti = {multi};
  if (id == 6) e.AddStates = {AddState{"中毒", 0.5f, 3}};
  s.Effects = {e};
  return s;
}

NpcData Fighter(int id, const std::string& name, int level, float speed) {
  NpcData n;
  n.Id = id;
  n.Name = name;
  n.SetLevel(level);
  n.MaxHp = 400 + 20.0f * level;
  // Reads MaxHp back, so it must be assigned first; level 12 gives 400 + 240 = 640.
  n.SetHp(n.MaxHp);
  n.MaxMp = 200;
  n.SetMp(200);
  n.Attack = 40 + 2.0f * level;
  n.Defend = 10;
  n.Speed = speed;
  n.Hit = 1;
  n.Dodge = 0.05f;
  n.Crit = 0.1f;
  n.CritDemage = 1.5f;
  n.Skills = {SkillSimple{0, 0}, SkillSimple{2, 0}, SkillSimple{6, 0}};
  n.SkillEquiped = {0, 2, 6};
  return n;
}

void BM_AutoBattle4v4(benchmark::State& state) {
  test::BareSession game;
  GameMgr::sysData().IsAutoBattle = true;
  GameMgr::InData().Skills = {
      MakeSkill(0, "普通攻击", 1, 1, 1.0f, 0),  MakeSkill(1, "直拳", 1, 1, 1.2f, 10),
      MakeSkill(2, "连环腿", 1, 2, 1.1f, 20),   MakeSkill(6, "毒砂掌", 2, 1, 1.0f, 30),
      MakeSkill(7, "横扫千军", 4, 1, 0.9f, 40), MakeSkill(201, "飞刀", 1, 3, 0.8f, 30)};
  for (int i = 0; i < 4; ++i) {
    CompanionData c;
    // Party speeds run 10 to 13 and foes' 9.5 to 12.5, so no two fighters tie.
    c.Npc = Fighter(i, "队员" + std::to_string(i), 12, 10.0f + i);
    c.IsEquiped = true;
    GameMgr::RtData().Companion.push_back(c);
  }
  const std::vector<CompanionData> party = GameMgr::RtData().Companion;
  std::vector<NpcData> foes;
  for (int i = 0; i < 4; ++i)
    foes.push_back(Fighter(100 + i, "对手" + std::to_string(i), 12, 9.5f + i));
  BattleData bd;
  // Seeded once outside the loop, so the random sequence runs on from battle to battle instead of
  // replaying one fight.
  engine::Random::Seed(1);
  int64_t battles = 0;
  int64_t turns = 0;
  for (auto _ : state) {
    // The same party every time: victories would level it up.
    GameMgr::RtData().Companion = party;
    bd.BattleInit(foes, BattleTypeEnum::NULL_);
    // The cap ends a battle that never comes to await quitting.
    for (int i = 0; i < 100000 && !bd.AwaitingQuit(); ++i)
      bd.Step(1.0f);
    while (bd.HasPendingSteps())
      bd.Step(1.0f);
    turns += bd.TurnNum;
    bd.BattleQuit();
    MessageHelper::Reset();
    ++battles;
  }
  state.counters["battles/s"] =
      benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
  state.counters["turns/battle"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoBattle4v4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvarin::bench
