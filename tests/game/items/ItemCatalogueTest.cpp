/*
 * Tests lookups in an item catalogue that only points at lists owned elsewhere, and the records
 * that take such a catalogue as an argument. Most tests aim a catalogue at the fixture's own
 * vectors, so no game session is needed. Optional indexes by id and name are consulted first, with
 * the lists as fallback. The last part follows special effect text, first with a subclass that
 * marks where expansion happens and then with the session's own catalogue.
 */
#include "game/items/ItemCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/items/BackpackBase.h"
#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"
#include "game/items/SpecialEffectData.h"
#include "game/items/TradeData.h"
#include "game/session/GameMgr.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// Sets the type, subtype and weight as well, which the listing and load tests depend on.
ItemBase Item(int id, const std::string& name, ItemType type, ItemSubType sub, float weight = 0) {
  ItemBase item;
  item.Id = id;
  item.Name = name;
  item.ItemType = type;
  item.SubType = sub;
  item.Weight = weight;
  return item;
}

EquipmentBase Equip(int id, const std::string& name, int buyPrice = 0) {
  EquipmentBase e;
  e.Id = id;
  e.Name = name;
  e.BuyPrice = buyPrice;
  return e;
}

// A catalogue of the test's own, without a session: the records need nothing else.
class OwnCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The catalogue stores addresses, not copies. Both vectors are declared before it and
    // therefore outlive it.
    catalogue.Items = &items;
    catalogue.Equips = &equips;
  }

  // The last entry repeats id 1 under another name and differs in type but not in subtype, which
  // separates first-match lookup from listing.
  std::vector<ItemBase> items = {
      Item(1, "包子", ItemType::CONSUME, ItemSubType::Food, 0.5f),
      Item(2, "铁矿", ItemType::MATERIAL, ItemSubType::Null, 3),
      Item(3, "馒头", ItemType::CONSUME, ItemSubType::Food, 0.25f),
      Item(1, "重号", ItemType::OTHER, ItemSubType::Food),
  };
  std::vector<EquipmentBase> equips = {Equip(7, "木剑", 30), Equip(7, "铁剑", 90),
                                       Equip(8, "木剑", 50)};
  ItemCatalogue catalogue;
};

TEST_F(OwnCatalogueTest, LookupsTakeTheFirstMatchAndNullForNone) {
  ASSERT_NE(catalogue.FindItem(1), nullptr);
  EXPECT_EQ(catalogue.FindItem(1)->Name, "包子");
  EXPECT_EQ(catalogue.FindItem("馒头")->Id, 3);
  EXPECT_EQ(catalogue.FindItem(9), nullptr);
  EXPECT_EQ(catalogue.FindItem("没有"), nullptr);
  // Comparing addresses proves that the result is the caller's own record, and the first of the
  // two with id 7.
  EXPECT_EQ(catalogue.FindEquip(7), &equips[0]);
  EXPECT_EQ(catalogue.FindEquip("木剑"), &equips[0]);
  EXPECT_EQ(catalogue.FindEquip(8), &equips[2]);
  EXPECT_EQ(catalogue.FindEquip("没有"), nullptr);
}

TEST_F(OwnCatalogueTest, TheIndexAnswersBeforeTheList) {
  engine::OrderedMap<int, ItemBase> byId;
  byId.Set(1, Item(1, "索引里的包子", ItemType::CONSUME, ItemSubType::Food));
  engine::OrderedMap<std::string, ItemBase> byName;
  byName.Set("铁矿", Item(22, "铁矿", ItemType::MATERIAL, ItemSubType::Null));
  catalogue.ItemIdDict = &byId;
  catalogue.ItemNameDict = &byName;
  // The indexed record has a different name from the list's id 1, so the answer shows which source
  // was used.
  EXPECT_EQ(catalogue.FindItem(1)->Name, "索引里的包子");
  EXPECT_EQ(catalogue.FindItem("铁矿")->Id, 22);
  // What the index lacks still comes from the list.
  EXPECT_EQ(catalogue.FindItem(3)->Name, "馒头");
  // The two indexes are independent: id 1 is indexed by id only, so this name is found in the
  // list.
  EXPECT_EQ(catalogue.FindItem("包子")->Id, 1);
}

TEST_F(OwnCatalogueTest, ListsByTypeKeepCatalogueOrder) {
  // Listing does not drop repeated ids, so 重号 appears although it shares id 1 with 包子.
  EXPECT_EQ(catalogue.ItemNamesOf(ItemSubType::Food),
            (std::vector<std::string>{"包子", "馒头", "重号"}));
  EXPECT_TRUE(catalogue.ItemNamesOf(ItemSubType::Gem).empty());
  EXPECT_EQ(catalogue.ItemsOf(ItemType::CONSUME),
            (std::vector<const ItemBase*>{&items[0], &items[2]}));
  EXPECT_TRUE(catalogue.ItemsOf(ItemType::BOOK).empty());
}

TEST(EmptyCatalogueTest, AnUnpointedCatalogueFindsNothing) {
  // Nothing is assigned to its pointers, so each lookup has to cope with absent lists and return
  // null or an empty result.
  const ItemCatalogue catalogue;
  EXPECT_EQ(catalogue.FindItem(1), nullptr);
  EXPECT_EQ(catalogue.FindItem("包子"), nullptr);
  EXPECT_EQ(catalogue.FindEquip(1), nullptr);
  EXPECT_EQ(catalogue.FindEquip("木剑"), nullptr);
  EXPECT_TRUE(catalogue.ItemNamesOf(ItemSubType::Food).empty());
  EXPECT_TRUE(catalogue.ItemsOf(ItemType::CONSUME).empty());
  EquipmentBase piece;
  piece.Special = 1;
  EXPECT_EQ(piece.GetSpecialStr(catalogue), "");
  EXPECT_EQ(catalogue.ExpandText("买{包子}"), "买{包子}");  // as written
}

TEST_F(OwnCatalogueTest, RecordsWorkAgainstTheCatalogueTheyAreGiven) {
  BackpackBase bag;
  bag.ItemSlots = {ItemSlot{1, 40}, ItemSlot{2, 2}, ItemSlot{99, 1}};
  // The load is 0.5 + 3 = 3.5: a slot counts its item's weight once whatever its Num, and the
  // unknown id 99 adds nothing.
  EXPECT_FLOAT_EQ(bag.GetCurrentLoad(catalogue), 3.5f);
  EXPECT_EQ(bag.GetItemNum("铁矿", catalogue), 2);
  EXPECT_EQ(bag.GetItemNum("馒头", catalogue), 0);

  TradeData shop;
  shop.Multi = 2;
  TradeSlotData sword;
  sword.Name = "木剑";
  sword.Type = 1;
  // Type 1 looks among the equipment. The first 木剑 costs 30, times the shop's factor 2 gives 60;
  // the later one at 50 is not used.
  EXPECT_EQ(shop.GetPrice(sword, catalogue), 60);
  sword.Type = 0;  // no item of that name
  EXPECT_EQ(shop.GetPrice(sword, catalogue), 0);
}

// Expands every placeholder into a fixed word, so a test sees where the expansion applies.
class MarkedCatalogue : public ItemCatalogue {
 public:
  std::string ExpandText(const std::string& text) const override { return "[" + text + "]"; }
};

TEST(SpecialTextTest, TheCatalogueExpandsOnlyTheDescription) {
  // Both rows have id 5 and the same name, and differ in quality and description; the expected
  // text comes from the second.
  std::vector<SpecialEffectData> table(2);
  table[0].Id = 5;
  table[0].Name = "破甲";
  table[0].Description = "无视{铁剑}的防御";
  table[1].Id = 5;
  table[1].Name = "破甲";
  table[1].Quality = ObjectQuality::NICE;
  table[1].Description = "无视{铁剑}的一半防御";
  MarkedCatalogue catalogue;
  catalogue.SpecialEffects = &table;
  EquipmentBase piece;
  piece.Special = 5;
  // The brackets enclose the description alone, so the name and the colon are joined on after the
  // expansion.
  EXPECT_EQ(piece.GetSpecialStr(catalogue), table[1].ColorName() + ":[无视{铁剑}的一半防御]");
  // The table form leaves the markup to the caller.
  EXPECT_EQ(piece.GetSpecialStr(table), table[1].ColorName() + ":无视{铁剑}的一半防御");
  // -1 stands for no special effect and gives an empty text.
  piece.Special = -1;
  EXPECT_EQ(piece.GetSpecialStr(catalogue), "");
}

TEST(SpecialTextTest, TheSessionExpandsMarkupThroughTheRunningGame) {
  test::BareSession game;
  ItemBase herb = Item(3, "草药", ItemType::CONSUME, ItemSubType::Medicine);
  herb.Quality = ObjectQuality::GOOD;
  GameMgr::InData().Items = {herb};
  SpecialEffectData effect;
  effect.Id = 9;
  effect.Name = "回春";
  effect.Description = "战后获得{草药}";
  GameMgr::InData().SpecialEffects = {effect};
  EquipmentBase piece;
  piece.Special = 9;
  // Current() resolves {草药} from the session's items, and the placeholder becomes the item's
  // coloured name.
  EXPECT_EQ(piece.GetSpecialStr(ItemCatalogue::Current()),
            effect.ColorName() + ":战后获得" + herb.ColorName());
}

}  // namespace
}  // namespace tolvarin
