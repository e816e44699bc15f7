/*
 * Checks the item records alone and then inside a backpack: creation values, derived prices and
 * texts, and the trip to JSON and back. The round trips compare the text of two writes and then
 * look at single fields directly. The record tests work on plain values without a session. The
 * backpack tests hold one, because weights and names are looked up in the current ItemCatalogue,
 * whose items the fixture fills through GameMgr::InData(). Reading a sell price can change a
 * record: an unset price is worked out on the first read and then kept, and writing to JSON counts
 * as such a read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/json/Reflect.h"
#include "game/items/BackpackBase.h"
#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/SpecialEffectData.h"
#include "game/session/GameMgr.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// Sets values that differ from the creation values checked below, such as Special 203 against -1,
// so a field that Read skipped would fall back and change the second text. Sell price and upgrade
// go through their setters, which apply rules of their own.
EquipmentBase FullEquipment() {
  EquipmentBase e;
  e.Id = 1001;
  e.Name = "青钢剑";
  e.Quality = ObjectQuality::EPIC;
  e.Description = "寒光凛凛";
  e.BuyPrice = 1200;
  e.SetSellPrice(333);
  e.Weight = 2.5f;
  e.EquipType = EquipType::Weapon;
  e.WeaponType = WeaponType::DaoJian;
  e.Level = 20;
  e.SetUpgrade(4);
  e.Inherent = {IntToFloat(10, 55.5f), IntToFloat(6, 0.04f)};
  e.Special = 203;
  e.Addition = {IntToFloat(-1, 0), IntToFloat(3, 7)};
  e.Set = {0, 0, 1};
  e.Limit = {StringToFloat{"力量", 20}};
  e.Maker = "补给箱";
  e.EquipNpcId = 7;
  e.Score = 987.25f;
  return e;
}

// Equal texts show that Read lost nothing Write had put out, but a field missing from both writes
// would go unnoticed. Upgrade, sell price and the maker of a clone are therefore compared with the
// original values too.
TEST(EquipmentRecord, FullRecordSurvivesWriteReadWrite) {
  const std::string text = engine::json::Write(FullEquipment());
  EquipmentBase back;
  ASSERT_TRUE(engine::json::Read(text, back).IsOk());
  EXPECT_EQ(engine::json::Write(back), text);
  EXPECT_EQ(back.GetUpgrade(), 4);
  EXPECT_EQ(back.GetSellPrice(), 333);
  EXPECT_EQ(back.Clone().Maker, "补给箱");
}

// The -1 values matter because 0 can be a real id: a piece that starts with EquipNpcId 0 would
// count as worn by the character with that id.
TEST(EquipmentRecord, CreationValues) {
  const EquipmentBase e;
  EXPECT_EQ(e.Special, -1);
  EXPECT_EQ(e.EquipNpcId, -1);
  EXPECT_EQ(e.GetUpgrade(), 0);
  EXPECT_EQ(e.BuyPrice, 0);
  EXPECT_FLOAT_EQ(e.Weight, 0.01f);
  EXPECT_TRUE(e.Addition.empty());
}

// The cap works in one direction: 12 is stored as 9, while -3 stays -3. Setter and Read must
// agree, or a saved record could bring in an upgrade that SetUpgrade would have cut down.
TEST(EquipmentRecord, UpgradeIsCappedAtNineOnlyFromAbove) {
  struct Case {
    int value;
    int stored;
  };
  const Case cases[] = {{12, 9}, {9, 9}, {3, 3}, {-3, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EquipmentBase set;
    set.SetUpgrade(c.value);
    EXPECT_EQ(set.GetUpgrade(), c.stored);
    EquipmentBase read;
    // Read accepts an object with a single field, so the rest of the record plays no part in the
    // result.
    ASSERT_TRUE(engine::json::Read("{\"Upgrade\":" + std::to_string(c.value) + "}", read).IsOk());
    EXPECT_EQ(read.GetUpgrade(), c.stored);
  }
}

// Numbers outside the enumerators, here 5 and -1, get the fallback 无 instead of failing.
// WeaponType::Null is a real enumerator and reads 其他, so the two cases must stay apart.
TEST(EquipmentRecord, TypeNames) {
  EXPECT_EQ(EquipTypeName(EquipType::Weapon), "武器");
  EXPECT_EQ(EquipTypeName(EquipType::Body), "衣服");
  EXPECT_EQ(EquipTypeName(EquipType::Shoes), "鞋");
  EXPECT_EQ(EquipTypeName(EquipType::Ornament), "饰品");
  EXPECT_EQ(EquipTypeName(EquipType::Other), "其他");
  EXPECT_EQ(EquipTypeName(static_cast<EquipType>(5)), "无");
  EXPECT_EQ(WeaponTypeName(WeaponType::Null), "其他");
  EXPECT_EQ(WeaponTypeName(WeaponType::DaoJian), "刀剑");
  EXPECT_EQ(WeaponTypeName(WeaponType::YuanCheng), "远程");
  EXPECT_EQ(WeaponTypeName(WeaponType::GunBang), "棍棒");
  EXPECT_EQ(WeaponTypeName(WeaponType::AnQi), "暗器");
  EXPECT_EQ(WeaponTypeName(static_cast<WeaponType>(-1)), "无");
}

// Two records share id 201, at index 0 and index 2. The text must come from index 2, so a lookup
// that stopped at the first match would return the older name and description.
TEST(EquipmentRecord, SpecialTextNamesTheLastRecordWithTheId) {
  std::vector<SpecialEffectData> table(3);
  table[0].Id = 201;
  table[0].Name = "旧名";
  table[0].Description = "被后来的覆盖";
  table[1].Id = 202;
  table[1].Name = "别的";
  table[2].Id = 201;
  table[2].Name = "破甲";
  table[2].Quality = ObjectQuality::RARE;
  table[2].Description = "攻击无视部分防御。";
  EquipmentBase piece;
  struct Case {
    int special;
    std::string text;
  };
  // The expected text takes its first part from ColorName(), so the case holds whatever colouring
  // that method adds for the quality.
  const Case cases[] = {
      {-1, ""},
      {999, ""},
      {201, table[2].ColorName() + ":攻击无视部分防御。"},
  };
  for (const Case& c : cases) {
    piece.Special = c.special;
    EXPECT_EQ(piece.GetSpecialStr(table), c.text) << c.special;
  }
}

// The fifth is cut toward zero: 27 gives 5, 4 gives 0 and -9 gives -1. A stored price of 11 wins
// over the computed one, while a stored -1 means unset and is computed like a missing field.
TEST(SellPrice, UnsetPriceBecomesAFifthOfTheBuyPrice) {
  struct Case {
    const char* json;
    int sell;
  };
  const Case cases[] = {
      {R"({"BuyPrice":27})", 5},
      {R"({"BuyPrice":4})", 0},
      {R"({"BuyPrice":27,"SellPrice":11})", 11},
      {R"({"BuyPrice":27,"SellPrice":-1})", 5},
      {R"({"BuyPrice":-9})", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    ItemBase item;
    ASSERT_TRUE(engine::json::Read(c.json, item).IsOk());
    // Writing reads the price, so a written record always holds a concrete one.
    const auto j = nlohmann::json::parse(engine::json::Write(item));
    EXPECT_EQ(j.at("SellPrice").get<int>(), c.sell);
    EXPECT_EQ(item.GetSellPrice(), c.sell);
  }
}

// The first read works out 50 / 5 = 10 and stores it. Raising BuyPrice to 500 afterwards would
// give 100 if the price were computed afresh, so whoever changes BuyPrice after a read keeps the
// old sell price.
TEST(SellPrice, ComputedPriceIsKeptWhenTheBuyPriceChanges) {
  ItemBase item;
  item.BuyPrice = 50;
  EXPECT_EQ(item.GetSellPrice(), 10);
  item.BuyPrice = 500;
  EXPECT_EQ(item.GetSellPrice(), 10);
}

ItemBase Item(ItemType type, ItemSubType sub, const std::string& name = "物品") {
  ItemBase item;
  item.Name = name;
  item.ItemType = type;
  item.SubType = sub;
  return item;
}

TEST(ItemRecord, CreationValues) {
  const ItemBase item;
  EXPECT_TRUE(item.CanUse);
  EXPECT_FALSE(item.CanBattleUse);
  EXPECT_TRUE(item.Effect.empty());
  EXPECT_EQ(item.GetMaxNum(), 9999);
}

// With sub type Null the text comes from the item type. Otherwise the sub type answers for itself:
// Food under CONSUME reads 食物, not 消耗品. Casts such as 9 and 5 stand for numbers a save could hold
// without a matching enumerator.
TEST(ItemRecord, SubTypeTextFallsBackToTheType) {
  struct Case {
    ItemType type;
    ItemSubType sub;
    const char* text;
  };
  const Case cases[] = {
      {ItemType::MATERIAL, ItemSubType::Null, "材料"},
      {ItemType::CONSUME, ItemSubType::Null, "消耗品"},
      {ItemType::BOOK, ItemSubType::Null, "书籍"},
      {ItemType::OTHER, ItemSubType::Null, "杂项"},
      {static_cast<ItemType>(9), ItemSubType::Null, ""},
      {ItemType::OTHER, ItemSubType::Gem, ""},
      {ItemType::OTHER, ItemSubType::PetEgg, ""},
      {ItemType::OTHER, ItemSubType::Piece, ""},
      {ItemType::CONSUME, ItemSubType::Food, "食物"},
      {ItemType::CONSUME, ItemSubType::Wine, "酒"},
      {ItemType::CONSUME, ItemSubType::Supply, "补给"},
      {ItemType::CONSUME, ItemSubType::Medicine, "丹药"},
      {ItemType::CONSUME, ItemSubType::Function, "功能性"},
      {ItemType::OTHER, ItemSubType::GuaJiCard, "挂机卡"},
      {ItemType::OTHER, ItemSubType::Gift, "礼物"},
      {ItemType::BOOK, ItemSubType::SkillBook, "武功"},
      {ItemType::BOOK, ItemSubType::GongFaBook, "功法"},
      {ItemType::BOOK, ItemSubType::CookBook, "食谱"},
      {ItemType::BOOK, ItemSubType::MedicineBook, "配方"},
      {ItemType::BOOK, ItemSubType::MakeBook, "图纸"},
      {ItemType::OTHER, ItemSubType::BattleCertificate, "战斗证明"},
      {ItemType::OTHER, ItemSubType::Title, "称号"},
      {ItemType::OTHER, ItemSubType::Mission, "任务物品"},
      {ItemType::OTHER, static_cast<ItemSubType>(5), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Item(c.type, c.sub).ItemSubTypeStr(), c.text) << static_cast<int>(c.sub);
  }
  // The static overload sees no item type, so it has nothing to fall back to and names Null
  // itself.
  EXPECT_EQ(ItemBase::ItemSubTypeStr(ItemSubType::Null), "无");
}

// Skill and GongFa books take the title from the value of their effect pair: the book named 烈阳功
// still speaks of 太极拳. Cook, medicine and make books take it from their own name, behind the
// full-width colon. Other sub types keep the stored Description.
TEST(ItemRecord, BooksDescribeWhatTheyTeach) {
  struct Case {
    ItemSubType sub;
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {ItemSubType::SkillBook, "秘籍：太极拳", "记载着武功《太极拳》的书籍"},
      {ItemSubType::GongFaBook, "秘籍：烈阳功", "记载着功法《太极拳》的书籍"},
      {ItemSubType::CookBook, "食谱：红烧肉", "记载着『红烧肉』做法的食谱"},
      {ItemSubType::MedicineBook, "配方：金疮药", "记载着『金疮药』原料的配方"},
      {ItemSubType::MakeBook, "图纸：铁剑", "记载着『铁剑』工艺的图纸"},
      {ItemSubType::Gift, "礼物：花", "自己的描述"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemBase book = Item(ItemType::BOOK, c.sub, c.name);
    book.Description = "自己的描述";
    book.Effect = {StringToString{"学习武功", "太极拳"}};
    EXPECT_EQ(book.GetDescription(), c.text);
  }
  // The item type decides first: a CONSUME item keeps its stored Description even with sub type
  // SkillBook.
  ItemBase food = Item(ItemType::CONSUME, ItemSubType::SkillBook, "食谱：汤");
  food.Description = "不是书";
  EXPECT_EQ(food.GetDescription(), "不是书");
}

// The result is a pointer to a pair, null when no pair has the key, so callers must test it before
// use. With 回复生命 present twice, the earlier value 50 is returned and 99 is not reached.
TEST(ItemRecord, GetEffectFindsTheFirstPairByKey) {
  ItemBase item;
  item.Effect = {StringToString{"回复生命", "50"}, StringToString{"战利品", ""},
                 StringToString{"回复生命", "99"}};
  const StringToString* heal = item.GetEffect("回复生命");
  ASSERT_NE(heal, nullptr);
  EXPECT_EQ(heal->Value, "50");
  const StringToString* loot = item.GetEffect("战利品");
  ASSERT_NE(loot, nullptr);
  EXPECT_EQ(loot->Value, "");
  EXPECT_EQ(item.GetEffect("送礼"), nullptr);
}

TEST(ItemRecord, RoundTripWithEffectsAndLimits) {
  ItemBase item = Item(ItemType::CONSUME, ItemSubType::Medicine, "金疮药");
  item.Id = 12;
  item.BuyPrice = 40;
  item.CanBattleUse = true;
  item.Effect = {StringToString{"回复生命", "0.3"}};
  item.Limit = {StringToFloat{"等级", 5}};
  const std::string text = engine::json::Write(item);
  ItemBase back;
  ASSERT_TRUE(engine::json::Read(text, back).IsOk());
  EXPECT_EQ(engine::json::Write(back), text);
  EXPECT_EQ(back.ItemSubTypeStr(), "丹药");
}

TEST(SpecialEffectRecord, RoundTrip) {
  SpecialEffectData s;
  s.Id = 205;
  s.Name = "疾风";
  s.Type = 2;
  s.Description = "速度提升";
  SpecialEffectData back;
  ASSERT_TRUE(engine::json::Read(engine::json::Write(s), back).IsOk());
  EXPECT_EQ(back.Id, 205);
  EXPECT_EQ(back.Type, 2);
  EXPECT_EQ(back.Description, "速度提升");
}

// Both swords carry id 50 and differ by name, which shows which one a lookup picks. Item 77 lies
// in the bag but not in the catalogue, and wood (4) the other way round. The session is a member,
// so it exists before SetUp writes to GameMgr.
class BackpackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ItemBase herb = Item(ItemType::MATERIAL, ItemSubType::Null, "草药");
    herb.Id = 3;
    herb.Weight = 0.5f;
    ItemBase wood = Item(ItemType::MATERIAL, ItemSubType::Null, "木头");
    wood.Id = 4;
    wood.Weight = 1;
    GameMgr::InData().Items = {herb, wood};
    EquipSlot sword;
    sword.Equip.Id = 50;
    sword.Equip.Name = "铁剑";
    sword.Equip.Weight = 2;
    EquipSlot second = sword;
    second.Equip.Name = "铁剑二";
    bag.EquipSlots = {sword, second};
    bag.ItemSlots = {ItemSlot{3, 999}, ItemSlot{77, 5}};
  }

  test::BareSession game;
  BackpackBase bag;
};

// One sword of weight 2 plus the herb stack at 0.5 makes 2.5. Multiplying by the count would add
// 499.5 for the 999 herbs.
TEST_F(BackpackTest, LoadCountsEachStackOnce) {
  bag.EquipSlots.resize(1);
  // The unknown item 77 weighs nothing.
  EXPECT_FLOAT_EQ(bag.GetCurrentLoad(ItemCatalogue::Current()), 2.5f);
}

// Lookups by id work on the bag alone, so 77 is found although the catalogue does not know it. A
// lookup by name needs the catalogue to turn the name into an id, and both an unknown name and a
// known item that is not held count as 0.
TEST_F(BackpackTest, LookupsGiveTheFirstMatch) {
  ASSERT_NE(bag.GetEquipSlot(50), nullptr);
  EXPECT_EQ(bag.GetEquipSlot(50)->Equip.Name, "铁剑");
  EXPECT_EQ(bag.GetEquipSlot(51), nullptr);
  ASSERT_NE(bag.GetItemSlot(77), nullptr);
  EXPECT_EQ(bag.GetItemSlot(77)->Num, 5);
  EXPECT_EQ(bag.GetItemSlot(4), nullptr);
  EXPECT_EQ(bag.GetItemNum(3), 999);
  EXPECT_EQ(bag.GetItemNum(4), 0);
  EXPECT_EQ(bag.GetItemNum("草药", ItemCatalogue::Current()), 999);
  EXPECT_EQ(bag.GetItemNum("木头", ItemCatalogue::Current()), 0);
  EXPECT_EQ(bag.GetItemNum("没有", ItemCatalogue::Current()), 0);
}

// Slots with the same equipment id must not be merged or reordered, so the second sword is looked
// for at index 1 by its name.
TEST_F(BackpackTest, RoundTripKeepsSlotsInOrder) {
  const std::string text = engine::json::Write(bag);
  BackpackBase back;
  ASSERT_TRUE(engine::json::Read(text, back).IsOk());
  EXPECT_EQ(engine::json::Write(back), text);
  ASSERT_EQ(back.EquipSlots.size(), 2u);
  EXPECT_EQ(back.EquipSlots[1].Equip.Name, "铁剑二");
  // A piece read from a save always carries a concrete sell price.
  EXPECT_NE(nlohmann::json::parse(text)["EquipSlots"][0]["Equip"]["SellPrice"].get<int>(), -1);
}

}  // namespace
}  // namespace tolvarin
