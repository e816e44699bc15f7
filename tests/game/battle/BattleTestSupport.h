#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "game/base/MessageHelper.h"
#include "game/battle/BattleData.h"
#include "game/characters/CompanionData.h"
#include "game/session/GameMgr.h"
#include "game/skills/SkillData.h"
#include "tests/support/BareSession.h"

namespace tolvarin::test {

// A person with the normal attack, full life and 100 inner force.
inline NpcData BattlePerson(int id, const std::string& name, float hp, float attack, float defend,
                            float speed) {
  NpcData n;
  n.Id = id;
  n.Name = name;
  n.MaxHp = hp;
  n.SetHp(hp);
  n.MaxMp = 100;
  n.SetMp(100);
  n.Attack = attack;
  n.Defend = defend;
  n.Speed = speed;
  n.Hit = 1;
  n.CritDemage = 2;
  n.Skills = {SkillSimple{0, 0}};
  n.SkillEquiped = {0};
  return n;
}

// A bare session with the normal attack in the catalogue, a party built by the test and an
// engine of its own; Run drives the battle with dt = 1 s.
class BattleFixture : public ::testing::Test {
 protected:
  BareSession game;
  BattleData bd;

  void SetUp() override {
    engine::Random::Seed(7);
    MessageHelper::Reset();
    GameMgr::sysData().IsAutoBattle = false;
    SkillData attack;
    attack.Id = 0;
    attack.Name = "普通攻击";
    attack.NeedMp = {0};
    attack.Effects = {DemageEffect(BattleTargetType::Enemy, 1, 1, 1.0f)};
    GameMgr::InData().Skills = {attack};
  }

  static SkillEffectData DemageEffect(BattleTargetType kind, int targets, int times, float multi) {
    SkillEffectData e;
    e.SkillObject = kind;
    e.Kind = 0;
    e.Targets = {targets};
    e.Times = {times};
    e.FixedMulti = {multi};
    return e;
  }

  static SkillData Skill(int id, const std::string& name, std::vector<SkillEffectData> effects,
                         float mp = 0) {
    SkillData s;
    s.Id = id;
    s.Name = name;
    s.NeedMp = {static_cast<int>(mp)};
    s.Effects = std::move(effects);
    return s;
  }

  void AddSkill(SkillData s) { GameMgr::InData().Skills.push_back(std::move(s)); }

  static NpcData Person(int id, const std::string& name, float hp, float attack, float defend,
                        float speed) {
    return BattlePerson(id, name, hp, attack, defend, speed);
  }

  NpcData& AddMember(const NpcData& n, bool equip = true) {
    CompanionData c;
    c.Npc = n;
    c.IsEquiped = equip;
    GameMgr::RtData().Companion.push_back(c);
    return GameMgr::RtData().Companion.back().Npc;
  }

  // Steps until the result is decided, answering every player-side command with `command`
  // (which sends it). At most `maxSteps` steps.
  void Run(const std::function<void(BattleData&)>& command, int maxSteps = 2000) {
    for (int i = 0; i < maxSteps && !bd.AwaitingQuit(); ++i) {
      if (bd.battleState() == BattleState::PLAY && bd.GetNowUnit().Kind == 0 && !bd.Picker()) {
        command(bd);
        // A command carried out leaves the state until the end of action runs.
      }
      bd.Step(1.0f);
    }
    // The reward sequence runs its pauses after the result.
    for (int i = 0; i < 50 && bd.HasPendingSteps(); ++i)
      bd.Step(1.0f);
  }
  void RunWaiting(int maxSteps = 2000) {
    Run([](BattleData& b) { b.Action("Wait"); }, maxSteps);
  }
  // Steps until a player-side unit waits for its command (true) or the battle ends.
  bool UntilPlayerTurn(int maxSteps = 200) {
    for (int i = 0; i < maxSteps && !bd.AwaitingQuit(); ++i) {
      if (bd.battleState() == BattleState::PLAY && bd.GetNowUnit().Kind == 0) return true;
      bd.Step(1.0f);
    }
    return false;
  }

  bool LogHas(const std::string& line) const {
    return std::find(bd.Log.begin(), bd.Log.end(), line) != bd.Log.end();
  }
  bool InfoHas(const std::string& text) const {
    for (const auto& l : MessageHelper::PendingInfo())
      if (l.Text == text) return true;
    return false;
  }
  // Answers the result dialog as the player would.
  std::string AnswerResult() {
    auto& confirms = MessageHelper::PendingConfirms();
    if (confirms.empty()) return "";
    auto c = confirms.back();
    confirms.pop_back();
    if (c.OnOk) c.OnOk();
    return c.Text;
  }
};

}  // namespace tolvarin::test
