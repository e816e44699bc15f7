/*
 * Runs the backpack, equipment making, wearing and supply box rules on data owned by the fixture.
 * ItemCatalogue and PeopleState are handed to the rule objects and point at the fixture's vectors,
 * so an edit made through a rule shows up directly in party, npcs or nextId. EquipmentMaker draws
 * its ids from that counter, and SupplyBox builds on the maker. The message queue and the random
 * generator are shared by the whole program, so SetUp resets one and seeds the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/items/BackpackEdit.h"
#include "game/items/EquipWearing.h"
#include "game/items/EquipmentMaker.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/SupplyBox.h"
#include "game/session/GameSession.h"
#include "tests/game/items/ItemBuilders.h"

namespace tolvarin {
namespace {

using test::Item;
using test::Member;
using test::Piece;

// The item rules on a catalogue and people of the test's own, with no game session: a rule that
// reached for the running game instead of what it was given would throw here.
class OwnStateTest : public ::testing::Test {
 protected:
  // The three assertions come first because a fatal failure in SetUp keeps the test body from
  // running, so a session left over from elsewhere cannot hide a rule that reaches for it.
  void SetUp() override {
    ASSERT_FALSE(GameSession::HasCurrent());
    ASSERT_FALSE(ItemCatalogue::HasCurrent());
    ASSERT_FALSE(PeopleState::HasCurrent());
    MessageHelper::Reset();
    engine::Random::Seed(7);
    // These are pointers into the fixture, not copies. The vectors may grow during a test, but
    // they have to live as long as the catalogue and people that refer to them.
    catalogue.Items = &items;
    catalogue.Equips = &equips;
    catalogue.EquipId = &nextId;
    people.Party = &party;
    people.Npcs = &npcs;
    npcs[0].Id = 30;
    npcs[0].Name = "商人";
  }
  void TearDown() override { MessageHelper::Reset(); }

  // The first party member is the player.
  BackpackBase& PlayerBag() { return party[0].Npc.Backpack; }

  std::vector<ItemBase> items = {Item(1, "木头"), Item(2, "铁矿")};
  std::vector<EquipmentBase> equips = {Piece(10, "木剑", EquipType::Weapon, 0),
                                       Piece(11, "新手衣", EquipType::Body, 0),
                                       Piece(12, "铁剑", EquipType::Weapon, 1)};
  int nextId = 500;
  std::vector<CompanionData> party = {Member(0, "林青", 10), Member(5, "阿青", 3)};
  std::vector<NpcData> npcs = std::vector<NpcData>(1);
  ItemCatalogue catalogue;
  PeopleState people;
};

// 商人 is found by name and gets the iron, while 无人 matches nobody and that call changes no bag. The
// player therefore holds no iron, and holding exactly 3 wood satisfies a check for 3.
TEST_F(OwnStateTest, BackpackEditsReachThePeopleTheyAreGiven) {
  const BackpackEdit edit(catalogue, people);
  edit.AddItem("木头", 3, false, "");
  edit.AddItem(2, 4, false, "商人");
  edit.AddItem("没有的", 1, false, "");  // logged, nothing changes
  edit.AddItem("铁矿", 1, false, "无人");
  EXPECT_EQ(edit.ItemNum("木头"), 3);
  EXPECT_EQ(edit.ItemNum(2), 0);
  EXPECT_EQ(npcs[0].Backpack.GetItemNum(2), 4);
  EXPECT_TRUE(edit.ItemCheck(1, 3, true));
  EXPECT_FALSE(edit.ItemCheck("铁矿", 1, false));

  // The last argument is the owner's id: 30 is the merchant, and -1 puts the piece into the
  // player's backpack.
  edit.AddEquip(Piece(77, "短刀", EquipType::Weapon, 0), false, 30);
  edit.AddEquip(Piece(78, "长刀", EquipType::Weapon, 0), false, -1);
  ASSERT_EQ(npcs[0].Backpack.EquipSlots.size(), 1u);
  // Comparing addresses proves that PlayerEquip hands out the piece inside the slot, so changes
  // made through the pointer reach the backpack.
  EXPECT_EQ(edit.PlayerEquip(78), &PlayerBag().EquipSlots[0].Equip);
  EXPECT_EQ(edit.PlayerEquip(77), nullptr);
  edit.RemoveEquip(77, false, 30);
  EXPECT_TRUE(npcs[0].Backpack.EquipSlots.empty());
  EXPECT_EQ(edit.BackpackOf(31), nullptr);
  EXPECT_EQ(edit.BackpackOf("商人"), &npcs[0].Backpack);
}

// Ids are taken from nextId and then counted up: 500 for the sword, 501 for the clothes. The
// unknown name yields no value and uses up no id, which is why the counter ends at 502 and not
// 503.
TEST_F(OwnStateTest, TheMakerCountsOnTheCounterItIsGiven) {
  const EquipmentMaker maker(catalogue, nextId);
  const auto sword = maker.Generate("铁剑", ObjectQuality::GOOD, "铁匠");
  ASSERT_TRUE(sword.has_value());
  EXPECT_EQ(sword->Id, 500);
  EXPECT_EQ(sword->Maker, "铁匠");
  EXPECT_EQ(maker.Generate(11, ObjectQuality::NORMAL, "")->Id, 501);
  EXPECT_FALSE(maker.Generate("没有的", ObjectQuality::NORMAL, "").has_value());
  EXPECT_EQ(nextId, 502);
  EXPECT_TRUE(equips[2].Inherent.empty());  // the template stays as it was
}

// Worn pieces stay in the player's backpack, and EquipNpcId records the wearer, here 5. Putting on
// the second weapon first frees the one already worn, setting it back to -1, and the messages must
// follow in that order: on, off, on.
TEST_F(OwnStateTest, WearingMovesOnePiecePerTypeInThePlayersBackpack) {
  const BackpackEdit edit(catalogue, people);
  edit.AddEquip(Piece(1, "木剑", EquipType::Weapon, 0), false, -1);
  edit.AddEquip(Piece(2, "铁剑", EquipType::Weapon, 0), false, -1);
  const EquipWearing wearing(people);
  wearing.PutOn(PlayerBag().EquipSlots[0].Equip, party[1].Npc);
  wearing.PutOn(PlayerBag().EquipSlots[1].Equip, party[1].Npc);
  EXPECT_EQ(PlayerBag().EquipSlots[0].Equip.EquipNpcId, -1);
  EXPECT_EQ(PlayerBag().EquipSlots[1].Equip.EquipNpcId, 5);
  const std::vector<std::string> lines = {
      "阿青装备:" + PlayerBag().EquipSlots[0].Equip.ColorName(),
      "阿青卸下:" + PlayerBag().EquipSlots[0].Equip.ColorName(),
      "阿青装备:" + PlayerBag().EquipSlots[1].Equip.ColorName()};
  // The sizes are asserted first because the loop below indexes the pending messages by the
  // expected count.
  ASSERT_EQ(MessageHelper::PendingInfo().size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(MessageHelper::PendingInfo()[i].Text, lines[i]);
}

// For -1 the result is a fixed list in a fixed order. The three pieces are made one by one, taking
// ids 500 to 502, so the counter stands at 503.
TEST_F(OwnStateTest, TheStarterKitGoesIntoThePlayersBackpack) {
  const EquipmentMaker maker(catalogue, nextId);
  SupplyBox(maker, people).RandomEquip(-1);
  std::vector<std::string> names;
  for (const EquipSlot& slot : PlayerBag().EquipSlots)
    names.push_back(slot.Equip.Name + "/" + slot.Equip.Maker);
  EXPECT_EQ(names, (std::vector<std::string>{"新手衣/祝福", "新手衣/祝福", "木剑/祝福"}));
  EXPECT_EQ(nextId, 503);
}

}  // namespace
}  // namespace tolvarin
