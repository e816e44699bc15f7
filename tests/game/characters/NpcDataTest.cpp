/*
 * Checks the person record and the pet, companion and title records, both as JSON and as numbers
 * changed by setters and level-ups. Round-trip checks write a record, read it back and, for all
 * but the title, compare the text of a second write. Current values such as Hp pass through
 * setters that clamp them to a maximum, so the maximum has to be set first. Level-up tests either
 * call Upgrade without a growth table or fetch one with CompanionMgr::GetGrowth from the templates
 * held by GameMgr.
 */
#include "game/characters/NpcData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/Pet.h"
#include "game/characters/PetData.h"
#include "game/characters/TitleData.h"
#include "game/session/GameMgr.h"
#include "game/skills/GongFaData.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// A game manager that skips loading: it only makes the records reachable.
NpcData FullNpc() {
  // The values are mostly distinct, so members mixed up on reading would change the text. A newly
  // written member must also enter the key list below, or that test fails.
  NpcData n;
  n.Id = 7;
  n.Name = "崔雪儿";
  n.Quality = ObjectQuality::RARE;
  n.Sex = SexType::Female;
  n.SkillType = SkillType::DaoJian;
  n.SchoolType = SchoolTypeEnum::HuaShan;
  n.IsEnemy = true;
  n.Description = "剑道社社长";
  n.Exp = 123.5f;
  n.TitleId = 3;
  n.MaxHp = 900;
  n.MaxMp = 400.25f;
  n.MaxTp = 120;
  n.Feeling = -20;
  n.Good = 15;
  n.Fame = 88;
  n.Speed = 31.5f;
  n.Hit = 0.95f;
  n.Dodge = 0.12f;
  n.Crit = 0.08f;
  n.CritDemage = 1.75f;
  n.Strength = 11;
  n.Force = 12;
  n.Agile = 13;
  n.Charm = 14;
  n.Genius = 15;
  n.Luck = 16;
  n.YinYang = -40;
  n.Attack = 210;
  n.Defend = 180.5f;
  n.Backpack.Loads = 35;
  EquipSlot slot;
  slot.Equip.Id = 44;
  slot.Equip.Name = "青钢剑";
  slot.Equip.EquipNpcId = 7;
  slot.Equip.Inherent = {IntToFloat(10, 25.5f)};
  n.Backpack.EquipSlots.push_back(slot);
  n.Backpack.ItemSlots = {ItemSlot{3, 12}, ItemSlot{9, 1}};
  n.Skills = {SkillSimple{0, 0}, SkillSimple{5, 3}};
  n.GongFas = {GFSimple{2, 4}};
  n.GongFaEquiped = 2;
  n.SkillEquiped = {0, 5};
  n.QuanZhang = 1;
  n.DaoJian = 2;
  n.YuanCheng = 3;
  n.GunBang = 4;
  n.AnQi = 5;
  n.NeiGong = 6;
  n.YiShu = 7;
  n.DuShu = 8;
  n.SkillPoint = 250;
  // The setters run after the maxima are assigned because they clamp at once: 850 fits under 900
  // but would have been cut before MaxHp was set.
  n.SetLevel(23);
  n.SetHp(850);
  // Inner force has a ceiling and no floor, so a negative value must survive the round trip too.
  n.SetMp(-12);
  n.SetTp(99);
  n.SetMoney(4321.5f);
  return n;
}

TEST(NpcDataRecord, FullRecordSurvivesWriteReadWrite) {
  const NpcData original = FullNpc();
  const std::string text = engine::json::Write(original);
  NpcData back;
  ASSERT_TRUE(engine::json::Read(text, back).IsOk());
  // Equal text covers all written members together. The getters after it also catch a value that
  // writing and reading both lost.
  EXPECT_EQ(engine::json::Write(back), text);
  EXPECT_EQ(back.GetLevel(), 23);
  EXPECT_FLOAT_EQ(back.GetHp(), 850);
  EXPECT_FLOAT_EQ(back.GetMp(), -12);
  EXPECT_FLOAT_EQ(back.GetTp(), 99);
  EXPECT_FLOAT_EQ(back.GetMoney(), 4321.5f);
  ASSERT_EQ(back.Backpack.EquipSlots.size(), 1u);
  EXPECT_EQ(back.Backpack.EquipSlots[0].Equip.Name, "青钢剑");
}

TEST(NpcDataRecord, WritesEveryMemberOnceWithPropertiesLast) {
  // ordered_json keeps the keys in the order of the text; the plain json type would sort them and
  // hide what is tested.
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(engine::json::Write(FullNpc()));
  std::vector<std::string> keys;
  for (const auto& item : j.items())
    keys.push_back(item.key());
  // Level, Hp, Mp, Tp and Money close the list. When the members are read in this order, the
  // maxima are already in place as the clamping setters run.
  const std::vector<std::string> expected = {
      "Id",         "Name",     "Quality",     "Sex",           "SkillType",
      "SchoolType", "IsEnemy",  "Description", "Exp",           "TitleId",
      "MaxHp",      "MaxMp",    "MaxTp",       "Feeling",       "Good",
      "Fame",       "Speed",    "Hit",         "Dodge",         "Crit",
      "CritDemage", "Strength", "Force",       "Agile",         "Charm",
      "Genius",     "Luck",     "YinYang",     "Attack",        "Defend",
      "Backpack",   "Skills",   "GongFas",     "GongFaEquiped", "SkillEquiped",
      "QuanZhang",  "DaoJian",  "YuanCheng",   "GunBang",       "AnQi",
      "NeiGong",    "YiShu",    "DuShu",       "SkillPoint",    "Level",
      "Hp",         "Mp",       "Tp",          "Money"};
  EXPECT_EQ(keys, expected);
}

TEST(NpcDataRecord, CreationValues) {
  const NpcData n;
  EXPECT_EQ(n.TitleId, -1);
  // -1 stands for no inner art in use, which is what a companion who knows none still has after
  // joining.
  EXPECT_EQ(n.GongFaEquiped, -1);
  EXPECT_TRUE(n.Skills.empty());
  EXPECT_TRUE(n.GongFas.empty());
  EXPECT_TRUE(n.SkillEquiped.empty());
  EXPECT_FLOAT_EQ(n.Backpack.Loads, 20);
  EXPECT_EQ(n.GetLevel(), 0);
  EXPECT_FLOAT_EQ(n.GetMoney(), 0);
  EXPECT_EQ(n.Name, "");
  EXPECT_EQ(NpcData::MaxYinYang, 150);
  EXPECT_EQ(n.MaxLevel(), 60);
}

TEST(NpcDataRecord, LoadingClampsCurrentValuesToStoredMaxima) {
  struct Case {
    const char* json;
    int level;
    float hp;
    float mp;
    float tp;
    float money;
  };
  // In the first row 150 life is cut to 100 and 11 stamina to 10, while -10 life in the second
  // stays, since life has no floor. Money stops at 0 from below and level at 60 from above. The
  // fourth row shows that lower-case keys are accepted.
  const Case cases[] = {
      {R"({"MaxHp":100,"MaxMp":50,"MaxTp":10,"Hp":150,"Mp":20,"Tp":11})", 0, 100, 20, 10, 0},
      {R"({"MaxHp":100,"Hp":-10})", 0, -10, 0, 0, 0},
      {R"({"Level":80,"Money":-5})", 60, 0, 0, 0, 0},
      {R"({"level":-3,"money":12.5})", -3, 0, 0, 0, 12.5f},
      // A maximum below 0 caps at 0, the value a record without the current one starts from.
      {R"({"MaxTp":-1})", 0, 0, 0, 0, 0},
      {R"({"MaxTp":-1,"Tp":0})", 0, 0, 0, 0, 0},
      {R"({"MaxHp":-3,"Hp":-5})", 0, -5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    NpcData n;
    ASSERT_TRUE(engine::json::Read(c.json, n).IsOk());
    EXPECT_EQ(n.GetLevel(), c.level);
    EXPECT_FLOAT_EQ(n.GetHp(), c.hp);
    EXPECT_FLOAT_EQ(n.GetMp(), c.mp);
    EXPECT_FLOAT_EQ(n.GetTp(), c.tp);
    EXPECT_FLOAT_EQ(n.GetMoney(), c.money);
    // Read back, the record writes the same text.
    NpcData again;
    // Clamping has to settle in one load; otherwise a record would change again with each save and
    // load.
    ASSERT_TRUE(engine::json::Read(engine::json::Write(n), again).IsOk());
    EXPECT_EQ(engine::json::Write(again), engine::json::Write(n));
  }
}

TEST(NpcDataRecord, DeepCopyReappliesClamps) {
  NpcData n;
  n.MaxHp = 100;
  n.SetHp(100);
  // MaxHp is a plain member, so lowering it leaves the stored life alone. The copy passes 100
  // through the clamp again and gets 40.
  n.MaxHp = 40;  // the maximum fell after the value was set
  EXPECT_FLOAT_EQ(engine::json::DeepCopy(n).GetHp(), 40);
}

TEST(NpcDataRecord, SettersClamp) {
  NpcData n;
  n.MaxHp = 300;
  n.MaxMp = 200;
  n.MaxTp = 100;
  n.SetHp(500);
  EXPECT_FLOAT_EQ(n.GetHp(), 300);
  n.SetHp(-10);
  EXPECT_FLOAT_EQ(n.GetHp(), -10);
  n.SetMp(201);
  EXPECT_FLOAT_EQ(n.GetMp(), 200);
  n.SetTp(100.5f);
  EXPECT_FLOAT_EQ(n.GetTp(), 100);
  n.SetMoney(-5);
  EXPECT_FLOAT_EQ(n.GetMoney(), 0);
  n.SetMoney(0.5f);
  EXPECT_FLOAT_EQ(n.GetMoney(), 0.5f);
  n.SetLevel(80);
  EXPECT_EQ(n.GetLevel(), 60);
  // Level has only an upper limit of 60; negative levels are kept as given.
  n.SetLevel(-4);
  EXPECT_EQ(n.GetLevel(), -4);
}

TEST(NpcDataRecord, RefreshNumOnInitFillsLifeForceAndStamina) {
  NpcData n;
  n.MaxHp = 320;
  n.MaxMp = 140;
  n.MaxTp = 60;
  // A low starting value shows that filling replaces what was there.
  n.SetHp(5);
  n.RefreshNumOnInit();
  EXPECT_FLOAT_EQ(n.GetHp(), 320);
  EXPECT_FLOAT_EQ(n.GetMp(), 140);
  EXPECT_FLOAT_EQ(n.GetTp(), 60);
}

TEST(NpcDataRecord, NeedExpFollowsTheLevelCurve) {
  struct Case {
    int level;
    int need;
  };
  // Each number is the price of one step from that level, not a running total: going from 0 to 3
  // costs 560 + 678 + 883.
  const Case cases[] = {{0, 560},     {1, 678},     {2, 883},     {5, 2292},
                        {10, 8879},   {20, 48570},  {30, 138635}, {40, 289129},
                        {50, 501577}, {59, 741907}, {60, 771226}};
  const NpcData n;
  for (const Case& c : cases) {
    EXPECT_EQ(n.NeedExp(c.level), c.need) << "level " << c.level;
  }
}

TEST(NpcDataRecord, EquipedSkillListFollowsTheBarAndSkipsUnlearned) {
  NpcData n;
  n.Skills = {SkillSimple{0, 0}, SkillSimple{5, 2}, SkillSimple{7, 1}, SkillSimple{7, 9}};
  // The bar sets the order, not the learned list. Id 9 has no learned entry and drops out, which
  // leaves 7 and 0.
  n.SkillEquiped = {7, 9, 0};
  const std::vector<SkillSimple> list = n.GetEquipedSkillList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Id, 7);
  EXPECT_EQ(list[0].Level, 1);  // the first learned entry wins
  EXPECT_EQ(list[1].Id, 0);
}

TEST(NpcDataRecord, InnerArtLevelByTheArtsName) {
  test::BareSession game;
  GongFaData archery;
  archery.Id = 12;
  archery.Name = "南宫箭术";
  GameMgr::InData().GongFas = {archery};
  NpcData n;
  n.GongFas = {GFSimple{99, 7}, GFSimple{12, 4}};  // 99 is no longer in the content
  // The person stores ids only, so the name is looked up in the content. Entry 99 has no record
  // there and must be stepped over for the search to reach 12.
  EXPECT_EQ(n.GetGongFaLevel("南宫箭术"), 4);
  EXPECT_EQ(n.GetGongFaLevel("烈阳功"), 0);
  n.GongFas.clear();
  EXPECT_EQ(n.GetGongFaLevel("南宫箭术"), 0);
}

TEST(NpcDataRecord, BattleNumCountsOnlyBattleNumbers) {
  NpcData bare;
  // 1 for level 0, and the critical damage term never drops below 0.01 x 2000.
  EXPECT_NEAR(bare.GetBattleNum(), 21.0f, 1e-3f);

  NpcData n;
  n.SetLevel(2);
  n.MaxHp = 100;
  n.MaxMp = 50;
  n.Speed = 10;
  n.Hit = 1.0f;
  n.Dodge = 0.1f;
  n.Crit = 0.05f;
  n.CritDemage = 2.0f;
  n.Strength = 10;
  n.Force = 10;
  n.Agile = 10;
  n.Attack = 100;
  n.Defend = 100;
  // None of the members from here to the stamina may count. Even a weight of 0.001 on one of them
  // would move the total by about 1, well past the tolerance of 0.01.
  n.Charm = 999;
  n.Genius = 999;
  n.Luck = 999;
  n.YinYang = 999;
  n.MaxTp = 999;
  n.SetTp(999);
  EXPECT_NEAR(n.GetBattleNum(), 1888.8f, 0.01f);
}

// Level-up without a running game: no growth table, every other gain applies.
TEST(NpcDataUpgrade, OneLevelOfANormalPerson) {
  NpcData n;
  n.SetLevel(1);
  // Exactly the price of the step from level 1, so nothing is left over afterwards.
  n.Exp = 678;
  n.MaxTp = 30;
  n.Speed = 10;
  n.Attack = 20;
  n.Defend = 20;
  n.Upgrade();
  EXPECT_EQ(n.GetLevel(), 2);
  EXPECT_FLOAT_EQ(n.Exp, 0);
  // The gains are added to what was there: life rises from 0 to 55, speed from 10 to 11.5 and
  // attack from 20 to 31.
  EXPECT_FLOAT_EQ(n.MaxHp, 55);
  EXPECT_FLOAT_EQ(n.MaxMp, 55);
  EXPECT_FLOAT_EQ(n.MaxTp, 31);
  EXPECT_FLOAT_EQ(n.Speed, 11.5f);
  EXPECT_FLOAT_EQ(n.Attack, 31);
  EXPECT_FLOAT_EQ(n.Defend, 31);
  EXPECT_EQ(n.SkillPoint, 150);
  // Life and inner force are filled to the new maxima, not merely raised by the gain.
  EXPECT_FLOAT_EQ(n.GetHp(), 55);
  EXPECT_FLOAT_EQ(n.GetMp(), 55);
  EXPECT_FLOAT_EQ(n.GetTp(), 0);  // stamina is not restored
}

TEST(NpcDataUpgrade, QualityGains) {
  struct Case {
    int quality;
    float life;
    float speed;
    float attack;
  };
  // Each row is one level from zero. Values 7 and -1 lie outside the scale and get the bare gains
  // of 50, 1.5 and 10, so quality 0 is worth 5 more life and 1 more attack than no known quality.
  const Case cases[] = {{0, 55, 1.5f, 11}, {1, 56, 2, 12},    {2, 60, 2, 13},
                        {3, 62, 2.5f, 15}, {4, 65, 3, 18},    {5, 70, 3.5f, 22},
                        {6, 80, 4.5f, 26}, {7, 50, 1.5f, 10}, {-1, 50, 1.5f, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    NpcData n;
    n.Quality = static_cast<ObjectQuality>(c.quality);
    n.Exp = static_cast<float>(n.NeedExp(0));
    n.Upgrade();
    EXPECT_EQ(n.GetLevel(), 1);
    EXPECT_FLOAT_EQ(n.MaxHp, c.life);
    EXPECT_FLOAT_EQ(n.MaxMp, c.life);
    EXPECT_FLOAT_EQ(n.Speed, c.speed);
    EXPECT_FLOAT_EQ(n.Attack, c.attack);
    EXPECT_FLOAT_EQ(n.Defend, c.attack);
  }
}

TEST(NpcDataUpgrade, SeveralLevelsInOneCall) {
  NpcData n;
  // Pays for levels 1, 2 and 3 in turn and leaves 10. Each step brings 150 skill points and 1
  // stamina, hence 450 and 3.
  n.Exp = 560 + 678 + 883 + 10;
  n.Upgrade();
  EXPECT_EQ(n.GetLevel(), 3);
  EXPECT_FLOAT_EQ(n.Exp, 10);
  EXPECT_EQ(n.SkillPoint, 450);
  EXPECT_FLOAT_EQ(n.MaxTp, 3);
}

TEST(NpcDataUpgrade, AtTheCapGainsKeepComingWithoutLevels) {
  NpcData n;
  n.SetLevel(60);
  // The sum is 1542457, below 2^24, so a float holds it exactly and the remainder of 5 comes out
  // right. Two prices are paid, giving 2 x 55 life and 2 x 150 skill points.
  n.Exp = 2 * 771226.0f + 5;
  n.Upgrade();
  EXPECT_EQ(n.GetLevel(), 60);
  EXPECT_FLOAT_EQ(n.Exp, 5);
  EXPECT_FLOAT_EQ(n.MaxHp, 110);
  EXPECT_FLOAT_EQ(n.MaxTp, 0);  // no stamina from level 20 on
  EXPECT_EQ(n.SkillPoint, 300);
}

TEST(NpcDataUpgrade, ExperienceBeyondFloatStepsEnds) {
  NpcData n;
  n.SetLevel(60);
  // At this size, subtracting 771226 leaves the float unchanged. A loop that only subtracts until
  // the price no longer fits would never end, so Upgrade needs another way out.
  n.Exp = 1e30f;
  n.Upgrade();  // must return
  EXPECT_EQ(n.GetLevel(), 60);
  EXPECT_GE(n.SkillPoint, 150);
}

class NpcDataGrowth : public ::testing::Test {
 protected:
  void SetUp() override {
    CompanionData player;
    player.Npc.Name = "林青";
    // An entry holds the attribute, the amount and a level step. {"体质", 2, 5} adds 2 when the
    // level reached is a multiple of 5; a step of -1 applies at each level and 0 at none.
    player.Grow = {{"体质", 2, 5},    {"生命", 10, -1}, {"力量", 7, 0},
                   {"灵敏", 1.9f, 1}, {"敏捷", 100, 1}, {"闪避", 0.5f, 2}};
    CompanionData friendTemplate;
    friendTemplate.Npc.Name = "唐小糖";
    friendTemplate.Grow = {{"魅力", 3, 1}};
    // GetGrowth receives only the person, so the table has to be found through these records. The
    // player comes first in both lists.
    GameMgr::InData().Companions = {player, friendTemplate};
    GameMgr::RtData().Companion = {player, friendTemplate};
  }

  // Sums the prices of the wanted steps, so Upgrade climbs exactly that far: from 4 by 2 adds
  // NeedExp(4) and NeedExp(5) and ends at level 6.
  static void LevelFrom(NpcData& n, int from, int levels) {
    n.SetLevel(from);
    n.Exp = 0;
    for (int i = 0; i < levels; ++i)
      n.Exp += static_cast<float>(n.NeedExp(from + i));
    n.Upgrade(CompanionMgr::GetGrowth(n));
  }

  test::BareSession game;
};

TEST_F(NpcDataGrowth, PlayerUsesTheFirstTemplateByLevelCount) {
  NpcData& player = GameMgr::Player();
  LevelFrom(player, 4, 2);  // reaches levels 5 and 6
  EXPECT_EQ(player.GetLevel(), 6);
  EXPECT_EQ(player.Strength, 2);                 // every 5th level
  EXPECT_FLOAT_EQ(player.MaxHp, 2 * (55 + 10));  // every level
  EXPECT_EQ(player.Force, 0);                    // never
  // 1.9 is cut to 1 at each level before it is added, giving 1 + 1 = 2. Cutting the sum 3.8 would
  // give 3.
  EXPECT_EQ(player.Agile, 2);                    // truncated, and "敏捷" is not a growth key
  EXPECT_FLOAT_EQ(player.Dodge, 0.5f);           // level 6 only
}

TEST_F(NpcDataGrowth, CompanionUsesItsOwnTemplate) {
  NpcData& other = GameMgr::RtData().Companion[1].Npc;
  LevelFrom(other, 0, 3);
  // 3 points at each of levels 1, 2 and 3; the player's strength entry must not leak into this
  // table.
  EXPECT_EQ(other.Charm, 9);
  EXPECT_EQ(other.Strength, 0);
}

TEST_F(NpcDataGrowth, PersonWithoutTemplateGetsNoGrowth) {
  NpcData stranger;
  stranger.Name = "路人";
  LevelFrom(stranger, 4, 1);
  EXPECT_EQ(stranger.GetLevel(), 5);
  EXPECT_EQ(stranger.Strength, 0);
  // The ordinary gain for quality still applies; only the table's share is missing.
  EXPECT_FLOAT_EQ(stranger.MaxHp, 55);
}

TEST(PetRecord, ClampsAndCurve) {
  Pet pet;
  pet.SetStar(15);
  EXPECT_EQ(pet.GetStar(), 10);
  pet.SetStar(-3);
  // Stars are bounded on both sides, 0 to 10, unlike a person's level, which has no floor.
  EXPECT_EQ(pet.GetStar(), 0);
  pet.MaxEnergy = 30;
  pet.SetEnergy(45);
  EXPECT_EQ(pet.GetEnergy(), 30);
  pet.SetLevel(70);
  // Pets stop at level 50, not at the 60 of a person.
  EXPECT_EQ(pet.GetLevel(), 50);
  EXPECT_EQ(pet.NeedExp(0), 138);
  // Star and quality raise the curve.
  Pet strong;
  strong.SetStar(6);
  strong.Quality = ObjectQuality::EPIC;
  EXPECT_GT(strong.NeedExp(0), pet.NeedExp(0));
}

TEST(PetRecord, UpgradePaysOneLevelAndGrowsByQualityAndStar) {
  MessageHelper::Reset();
  Pet pet;
  pet.Quality = ObjectQuality::RARE;
  pet.SetStar(5);
  pet.MaxHp = pet.MaxMp = 1000;
  // One point below the price: the call must refuse and leave both experience and attributes
  // alone.
  pet.Exp = static_cast<float>(pet.NeedExp(0)) - 1;
  pet.ActionUpgrade(true);
  EXPECT_EQ(pet.GetLevel(), 0) << "one point short changes nothing";
  EXPECT_FLOAT_EQ(pet.MaxHp, 1000);
  ASSERT_EQ(MessageHelper::PendingAlerts().size(), 1u);
  EXPECT_EQ(MessageHelper::PendingAlerts().back(), "经验不足，无法升级！");

  // Price - 1 + 11 is price + 10, so 10 is left after paying. One call takes one level, whatever
  // remains.
  pet.Exp += 11;
  pet.ActionUpgrade(true);
  EXPECT_EQ(pet.GetLevel(), 1);
  EXPECT_FLOAT_EQ(pet.Exp, 10);
  // Rare: life base 300, attack base 20, speed base 1.5; star 5 adds 10, 2 and 0.2.
  EXPECT_GE(pet.MaxHp, 1000 + 310 - 5);
  EXPECT_LE(pet.MaxHp, 1000 + 310 + 5);
  // Both current values were far below the maxima before, so equality shows that the upgrade fills
  // them.
  EXPECT_FLOAT_EQ(pet.GetHp(), pet.MaxHp);
  EXPECT_FLOAT_EQ(pet.GetMp(), pet.MaxMp);
  // The gain may vary around its centre of 20 + 2 = 22, so bounds are checked instead of one
  // value.
  EXPECT_GE(pet.Attack, 22 - 2);
  EXPECT_LT(pet.Attack, 22 + 2);
  EXPECT_GE(pet.Speed, 1.7f - 0.2f);
  EXPECT_LE(pet.Speed, 1.7f + 0.2f);
  ASSERT_FALSE(MessageHelper::PendingInfo().empty());
  EXPECT_EQ(MessageHelper::PendingInfo().back().Text, "升级成功，属性已提升！当前等级：1");

  // At the cap the experience is still paid and the level stays.
  Pet old;
  old.SetLevel(50);
  // A person with an unknown quality still gets the base gains, but a pet gets none.
  old.Quality = static_cast<ObjectQuality>(9);
  old.Exp = static_cast<float>(old.NeedExp(50));
  old.ActionUpgrade(false);
  EXPECT_EQ(old.GetLevel(), 50);
  EXPECT_FLOAT_EQ(old.Exp, 0);
  EXPECT_FLOAT_EQ(old.MaxHp, 0) << "a quality off the scale gains nothing";
  MessageHelper::Reset();
}

TEST(PetRecord, LoadingClampsThroughTheProperties) {
  Pet pet;
  // The maximum stands before the energy in the text; 40 is then cut to 12, star 11 to 10 and
  // level 55 to 50.
  ASSERT_TRUE(
      engine::json::Read(R"({"MaxEnergy":12,"Energy":40,"Star":11,"Level":55,"Owner":"林青"})", pet)
          .IsOk());
  EXPECT_EQ(pet.GetEnergy(), 12);
  EXPECT_EQ(pet.GetStar(), 10);
  EXPECT_EQ(pet.GetLevel(), 50);
  EXPECT_EQ(pet.Owner, "林青");
  Pet back;
  ASSERT_TRUE(engine::json::Read(engine::json::Write(pet), back).IsOk());
  EXPECT_EQ(engine::json::Write(back), engine::json::Write(pet));
}

TEST(PetRecord, TemplateCreationValues) {
  const PetData data;
  EXPECT_FLOAT_EQ(data.MinGrow, 0.75f);
  EXPECT_FLOAT_EQ(data.MaxGrow, 1.1f);
  EXPECT_EQ(data.Talent.Name, "");
}

TEST(CompanionRecord, RoundTripKeepsGrowthAndPerson) {
  CompanionData c;
  // Nesting the full person also runs that record's clamping setters during the companion's read.
  c.Npc = FullNpc();
  c.IsEquiped = true;
  c.Grow = {{"生命", 12.5f, 2}};
  c.BattleTalent = "剑心";
  c.LifeTalent = "厨艺";
  const std::string text = engine::json::Write(c);
  CompanionData back;
  ASSERT_TRUE(engine::json::Read(text, back).IsOk());
  EXPECT_EQ(engine::json::Write(back), text);
  ASSERT_EQ(back.Grow.size(), 1u);
  // The third value of a growth entry is its level step; losing it would change when the gain
  // applies.
  EXPECT_EQ(back.Grow[0].LevelCount, 2);
}

TEST(TitleRecord, RoundTrip) {
  TitleData t;
  t.Id = 4;
  t.Name = "山里灵活的狗";
  t.Quality = ObjectQuality::EPIC;
  t.Description = "跑得快";
  TitleData back;
  ASSERT_TRUE(engine::json::Read(engine::json::Write(t), back).IsOk());
  EXPECT_EQ(back.Name, t.Name);
  EXPECT_EQ(back.Quality, ObjectQuality::EPIC);
  EXPECT_EQ(back.Description, t.Description);
}

TEST(SexTypeNames, Table) {
  EXPECT_EQ(SexTypeName(SexType::Male), "男");
  EXPECT_EQ(SexTypeName(SexType::Female), "女");
  EXPECT_EQ(SexTypeName(SexType::Other), "其他");
  // A value outside the enumeration gives empty text and does not fall back to one of the three
  // names.
  EXPECT_EQ(SexTypeName(static_cast<SexType>(9)), "");
}

}  // namespace
}  // namespace tolvarin
