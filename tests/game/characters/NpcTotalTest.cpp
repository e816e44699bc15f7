/*
 * Tests for the total of a person: the stored record plus equipment, inner arts, attribute
 * multipliers, title and equipment specials. The fixture makes a party of a player and one
 * companion with the same round numbers, and the tests then dress or change them. The order of the
 * steps is part of what is checked: flat bonuses come before the multipliers, while the title and
 * special 205 come after them. The total is a separate copy, so neither C++ nor a script may
 * change the stored record through it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "engine/script/LuaState.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/characters/TitleData.h"
#include "game/session/GameMgr.h"
#include "game/session/ScriptBindings.h"
#include "game/skills/GongFaData.h"
#include "game/ui/GameScenes.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// A game manager that skips loading: it only makes the records reachable.
constexpr int kPlayerId = 0;
// Differs from the companion's position in the party, which is 1, so a mix-up between id and index
// would show.
constexpr int kCompanionId = 5;
constexpr int kStrangerId = 7;
constexpr int kDogTitle = 2;

// The wearer is stored on the piece itself, apart from whose bag holds it. A wearer of -1 means
// nobody has it on, and a special of -1 means it has none.
EquipmentBase Piece(int wearer, std::vector<IntToFloat> inherent,
                    std::vector<IntToFloat> addition = {}, int special = -1) {
  EquipmentBase piece;
  piece.EquipNpcId = wearer;
  piece.Inherent = std::move(inherent);
  piece.Addition = std::move(addition);
  piece.Special = special;
  return piece;
}

void Wear(NpcData& owner, EquipmentBase piece) {
  owner.Backpack.EquipSlots.push_back(EquipSlot{std::move(piece)});
}

// Life and inner force start full. The attributes behind the multipliers stay at 0, so each
// multiplier is 1 until a test raises one.
NpcData Plain(int id) {
  NpcData npc;
  npc.Id = id;
  npc.MaxHp = 1000;
  npc.MaxMp = 500;
  npc.SetHp(1000);
  npc.SetMp(500);
  npc.Attack = 100;
  npc.Defend = 50;
  npc.Speed = 20;
  npc.Hit = 0.9f;
  npc.Crit = 0.1f;
  npc.CritDemage = 1.5f;
  return npc;
}

class NpcTotalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GongFaData art;
    art.Id = 3;
    art.Name = "长生诀";
    // Levels count from 0, so level 1 takes the second value in each list. 不存在 is no property name
    // and falls back to id 0, life: at level 1 this art gives 20 + 5 = 25 life and 2 speed.
    art.Add = {{"生命", {10, 20, 30}}, {"速度", {1, 2, 3}}, {"不存在", {5, 5, 5}}};
    GameMgr::InData().GongFas = {art};
    TitleData plainTitle;
    plainTitle.Id = 1;
    plainTitle.Name = "初出茅庐";
    TitleData dog;
    dog.Id = kDogTitle;
    dog.Name = "山里灵活的狗";
    GameMgr::InData().Titles = {plainTitle, dog};

    // The player has to come first in the party, because the companion is fetched by index 1.
    CompanionData player;
    player.Npc = Plain(kPlayerId);
    player.Npc.Name = "玩家";
    CompanionData companion;
    companion.Npc = Plain(kCompanionId);
    companion.Npc.Name = "同伴";
    GameMgr::RtData().Companion = {player, companion};
  }

  static NpcData& Player() { return GameMgr::Player(); }
  static NpcData& Companion() { return GameMgr::Companions()[1].Npc; }

  test::BareSession game;
};

// Three pieces, an inner art and a title on a wounded player; every number by hand.
TEST_F(NpcTotalTest, ThreePiecesAnArtAndATitleGiveTheHandComputedNumbers) {
  NpcData& p = Player();
  p.Strength = 160;  // life x1.2
  p.Charm = 120;     // inner force x1.2
  p.Force = 300;     // attack x1.3
  p.Agile = 300;     // speed x1.2
  p.SetHp(500);
  p.TitleId = kDogTitle;
  p.GongFas = {{3, 1}};
  Wear(p, Piece(kPlayerId, {{0, 200}, {10, 50}}, {{12, 40.9f}, {-1, 0}}));
  Wear(p, Piece(kPlayerId, {{1, 100}, {11, 30}}, {{41, 10.5f}}, 200));
  // Someone else wears this piece, and the last one is worn by nobody. Their 9999 bonuses and
  // their specials would be plain to see in the totals if either were counted.
  Wear(p, Piece(kStrangerId, {{0, 9999}, {10, 9999}}, {}, 202));
  Wear(p, Piece(kPlayerId, {{3, 5}}, {{6, 0.05f}}, 204));
  Wear(p, Piece(-1, {{0, 9999}}, {}, 205));
  // Taken after the last change to the record, so the comparison at the end covers the calculation
  // alone.
  const std::string before = engine::json::Write(p);

  const NpcData total = NpcMgr::GetNpcTotal(p, false);

  // (1000 + 200 + art 20 + unknown art name 5) x 1.2; the +40 strength does not feed it.
  EXPECT_FLOAT_EQ(total.MaxHp, 1470);
  EXPECT_FLOAT_EQ(total.MaxMp, 720);        // (500 + 100) x 1.2
  EXPECT_FLOAT_EQ(total.Attack, 195);       // (100 + 50) x 1.3
  EXPECT_FLOAT_EQ(total.Speed, 32.4f);      // (20 + 5 + art 2) x 1.2
  EXPECT_FLOAT_EQ(total.Defend, 96);        // (50 + 30) x 1.2 for special 204
  EXPECT_EQ(total.Strength, 200);           // 160 + 40 truncated
  EXPECT_EQ(total.Charm, 83);               // 120 + 10 - 50 title + 3 male wearer
  EXPECT_FLOAT_EQ(total.Crit, 0.4f);        // 0.1 + 0.05 + 0.25 title
  EXPECT_FLOAT_EQ(total.CritDemage, 2.0f);  // 1.5 + 0.5 title
  EXPECT_FLOAT_EQ(total.Hit, 0.9f);
  EXPECT_FLOAT_EQ(total.GetHp(), 735);  // still half
  EXPECT_FLOAT_EQ(total.GetMp(), 720);  // was full, stays full

  EXPECT_EQ(engine::json::Write(p), before);  // the record itself is untouched
}

// Asking for full health fills both values up to the new maxima, even from a negative life,
// instead of keeping the old fraction.
TEST_F(NpcTotalTest, FullHealthFillsLifeAndInnerForce) {
  NpcData& p = Player();
  p.SetHp(-40);
  p.SetMp(10);
  Wear(p, Piece(kPlayerId, {{0, 1000}}));
  const NpcData total = NpcMgr::GetNpcTotal(p, true);
  EXPECT_FLOAT_EQ(total.MaxHp, 2000);
  EXPECT_FLOAT_EQ(total.GetHp(), 2000);
  EXPECT_FLOAT_EQ(total.GetMp(), 500);
}

// The fraction is kept only when the maximum rises: 500 of 1000 becomes 1000 of 2000. When it
// falls, life is merely cut to the new maximum, so 900 becomes 500 and not 450. A negative life is
// left alone, so a larger maximum does not push it further down.
TEST_F(NpcTotalTest, RisingMaximaKeepTheFillFraction) {
  struct Case {
    const char* what;
    float hp;
    float lifeBonus;
    float expectedHp;
  };
  const Case cases[] = {
      {"half health, doubled life", 500, 1000, 1000},
      {"full health, doubled life", 1000, 1000, 2000},
      {"no bonus keeps the value", 321, 0, 321},
      {"negative life stays negative", -10, 1000, -10},
      {"lowered maximum cuts life", 900, -500, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NpcData& p = Player();
    // The player's record lives through the whole loop, so pieces of the case before must come off
    // first.
    p.Backpack.EquipSlots.clear();
    p.SetHp(c.hp);
    Wear(p, Piece(kPlayerId, {{0, c.lifeBonus}}));
    EXPECT_FLOAT_EQ(NpcMgr::GetNpcTotal(p, false).GetHp(), c.expectedHp);
  }
}

TEST_F(NpcTotalTest, NoMaximumCountsAsFullAndNothingNonFiniteAppears) {
  NpcData& p = Player();
  // With a maximum of 0 the fill fraction would be 0 / 0, which is NaN. It counts as full instead,
  // so life rises to the whole 300.
  p.MaxHp = 0;
  p.MaxMp = 0;
  p.SetHp(0);
  p.SetMp(0);
  Wear(p, Piece(kPlayerId, {{0, 300}}));
  NpcData total = NpcMgr::GetNpcTotal(p, false);
  EXPECT_FLOAT_EQ(total.GetHp(), 300);
  EXPECT_FLOAT_EQ(total.GetMp(), 0);
  EXPECT_TRUE(std::isfinite(total.GetMp()));

  p.Backpack.EquipSlots.clear();
  // A float ends near 3.4e38. Two bonuses of 3e38 pass that in the sum, and in the defence below
  // 3e38 x 1.2 = 3.6e38 passes it in the multiplication, so both steps need a limit.
  Wear(p, Piece(kPlayerId, {{0, 3e38f}, {0, 3e38f}}, {}, 204));
  Wear(p, Piece(kPlayerId, {{11, 3e38f}}, {}, 204));
  p.Strength = 800;
  total = NpcMgr::GetNpcTotal(p, false);
  EXPECT_TRUE(std::isfinite(total.MaxHp));
  EXPECT_TRUE(std::isfinite(total.GetHp()));
  EXPECT_TRUE(std::isfinite(total.Defend));
}

// The party shares the player's bag: pieces are looked up there by wearer id, whichever member
// asks. The 40 attack counts and special 202 gives 10 charm, while the 500 in the companion's own
// bag is left out.
TEST_F(NpcTotalTest, ACompanionWearsPiecesOfThePlayersBackpack) {
  Wear(Player(), Piece(kCompanionId, {{10, 40}}, {}, 202));
  Wear(Player(), Piece(kPlayerId, {{10, 1000}}));
  Wear(Companion(), Piece(kCompanionId, {{10, 500}}));  // own bag: ignored for the party
  const NpcData total = NpcMgr::GetNpcTotal(Companion(), false);
  EXPECT_FLOAT_EQ(total.Attack, 140);
  EXPECT_EQ(total.Charm, 10);
  EXPECT_FLOAT_EQ(NpcMgr::GetNpcTotal(Player(), false).Attack, 1100);
}

// Outside the party the person's own bag is read, still only for pieces with their id. Charm stays
// at 4 because special 202, worth 10 to a party member, does not apply here.
TEST_F(NpcTotalTest, SomeoneOutsideThePartyWearsItsOwnPiecesWithoutSpecials) {
  NpcData stranger = Plain(kStrangerId);
  Wear(stranger, Piece(kStrangerId, {{10, 60}}, {{41, 4}}, 202));
  Wear(stranger, Piece(kPlayerId, {{10, 1000}}));
  Wear(Player(), Piece(kStrangerId, {{10, 1000}}));
  const NpcData total = NpcMgr::GetNpcTotal(stranger, false);
  EXPECT_FLOAT_EQ(total.Attack, 160);
  EXPECT_EQ(total.Charm, 4);
}

// With the check on, the record passed must be the party's own object; an equal copy with the same
// id gets nothing. With it off, the copy's own bag is searched. Copying a record before the call
// can therefore change the result.
TEST_F(NpcTotalTest, OnlyThePartysOwnRecordsPassTheCheck) {
  Wear(Player(), Piece(kPlayerId, {{0, 1}}));
  Wear(Player(), Piece(kCompanionId, {{0, 2}}));
  Wear(Player(), Piece(kPlayerId, {{0, 3}}));
  const NpcData copy = Player();

  const auto own = NpcMgr::GetNpcEquipments(Player(), true);
  ASSERT_EQ(own.size(), 2u);
  EXPECT_FLOAT_EQ(own[0].Inherent[0].Value, 1);
  EXPECT_FLOAT_EQ(own[1].Inherent[0].Value, 3);
  EXPECT_TRUE(NpcMgr::GetNpcEquipments(copy, true).empty());
  EXPECT_EQ(NpcMgr::GetNpcEquipments(copy, false).size(), 2u);
  EXPECT_EQ(NpcMgr::GetNpcEquipments(Companion(), true).size(), 1u);
}

// Special 200 depends on the wearer's sex, so it is tried on both. The 205 row also fixes the
// order: 20 x 1.5 + 40 = 70, while adding the 40 first would give 90.
TEST_F(NpcTotalTest, EquipmentSpecials) {
  struct Case {
    const char* what;
    int special;
    SexType sex;
    int charm;
    float defend;
    float crit;
    float speed;
    float hit;
  };
  // Plain numbers: charm 0, defence 50, crit 0.1, speed 20, hit 0.9.
  const Case cases[] = {
      {"200 on a man", 200, SexType::Male, 3, 50, 0.1f, 20, 0.9f},
      {"200 on a woman", 200, SexType::Female, 0, 50, 0.1f, 20, 0.9f},
      {"202", 202, SexType::Female, 10, 50, 0.1f, 20, 0.9f},
      {"204", 204, SexType::Male, 0, 60, 0.1f, 20, 0.9f},
      {"205 after the speed multiplier", 205, SexType::Male, 0, 50, 0.15f, 70, 1.0f},
      {"203 acts elsewhere", 203, SexType::Male, 0, 50, 0.1f, 20, 0.9f},
      {"none", -1, SexType::Male, 0, 50, 0.1f, 20, 0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NpcData& p = Player();
    p.Backpack.EquipSlots.clear();
    p.Sex = c.sex;
    p.Agile = c.special == 205 ? 750 : 0;  // speed x1.5 before the +40
    Wear(p, Piece(kPlayerId, {}, {}, c.special));
    const NpcData total = NpcMgr::GetNpcTotal(p, false);
    EXPECT_EQ(total.Charm, c.charm);
    EXPECT_FLOAT_EQ(total.Defend, c.defend);
    EXPECT_FLOAT_EQ(total.Crit, c.crit);
    EXPECT_FLOAT_EQ(total.Speed, c.speed);
    EXPECT_FLOAT_EQ(total.Hit, c.hit);
  }
}

// A multiplier stays between 1 and 1.5. Strength 10000 gives no more than half extra life, and a
// charm of -600 leaves inner force at 500 instead of lowering it. Force 500 and agility 750 reach
// the limit exactly.
TEST_F(NpcTotalTest, AttributeMultipliersStopAtHalf) {
  NpcData& p = Player();
  p.Strength = 10000;
  p.Charm = -600;
  p.Force = 500;
  p.Agile = 750;
  const NpcData total = NpcMgr::GetNpcTotal(p, false);
  EXPECT_FLOAT_EQ(total.MaxHp, 1500);
  EXPECT_FLOAT_EQ(total.MaxMp, 500);
  EXPECT_FLOAT_EQ(total.Attack, 150);
  EXPECT_FLOAT_EQ(total.Speed, 30);
}

// Level 0 gives 10 life plus 5 from the unknown name, hence 1015. Level 9 is past the three listed
// values and takes the third, hence 1035.
TEST_F(NpcTotalTest, InnerArtsCountEveryLearnedArtAtItsLevel) {
  GongFaData second;
  second.Id = 4;
  second.Add = {{"攻击", {7, 9}}};
  GameMgr::InData().GongFas.push_back(second);
  struct Case {
    const char* what;
    std::vector<GFSimple> arts;
    float maxHp;
    float attack;
  };
  const Case cases[] = {
      {"level 0", {{3, 0}}, 1015, 100},
      {"level 2", {{3, 2}}, 1035, 100},
      {"past the last level takes the last", {{3, 9}}, 1035, 100},
      {"two arts, neither in use", {{3, 1}, {4, 1}}, 1025, 109},
      {"an unknown art adds nothing", {{99, 0}}, 1000, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NpcData& p = Player();
    p.GongFas = c.arts;
    // No art is in use, so the bonuses must come from having learned the arts.
    p.GongFaEquiped = -1;
    const NpcData total = NpcMgr::GetNpcTotal(p, false);
    EXPECT_FLOAT_EQ(total.MaxHp, c.maxHp);
    EXPECT_FLOAT_EQ(total.Attack, c.attack);
  }
}

TEST_F(NpcTotalTest, OnlyTheAgileDogTitleChangesNumbers) {
  NpcData& p = Player();
  p.Charm = 60;
  // No title, a title without effect and an id that is not in the content must all leave the
  // numbers alone.
  for (int title : {-1, 1, 42}) {
    p.TitleId = title;
    const NpcData total = NpcMgr::GetNpcTotal(p, false);
    EXPECT_EQ(total.Charm, 60) << title;
    EXPECT_FLOAT_EQ(total.Crit, 0.1f) << title;
  }
  p.TitleId = kDogTitle;
  const NpcData total = NpcMgr::GetNpcTotal(p, false);
  EXPECT_EQ(total.Charm, 10);
  EXPECT_FLOAT_EQ(total.Crit, 0.35f);
  EXPECT_FLOAT_EQ(total.CritDemage, 2.0f);
  EXPECT_FLOAT_EQ(total.MaxMp, 500 * 1.1f);  // the multiplier reads the charm before the title
}

TEST_F(NpcTotalTest, ScriptsGetACopyOfTheTotal) {
  Player().SetHp(500);
  Wear(Player(), Piece(kPlayerId, {{0, 1000}}));
  engine::LuaState lua;
  // The script reads NpcMgr and GameMgr as globals, so they must be registered before it runs.
  RegisterScriptBindings(lua);
  const auto status = lua.RunString(R"(
    local total = NpcMgr.GetNpcTotal(GameMgr.Player, false)
    assert(total.MaxHp == 2000, tostring(total.MaxHp))
    assert(total.Hp == 1000, tostring(total.Hp))
    assert(NpcMgr.GetNpcTotal(GameMgr.Player, true).Hp == 2000)
    total.MaxHp = 1
    assert(GameMgr.Player.MaxHp == 1000)
  )",
                                    "total");
  // A failed assert inside the script comes back as an error status; without this line it would
  // pass unnoticed.
  ASSERT_TRUE(status.IsOk()) << status.Error();
  EXPECT_FLOAT_EQ(Player().MaxHp, 1000);
}

}  // namespace
}  // namespace tolvarin
