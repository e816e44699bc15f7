/*
 * Checks item stacks in a backpack: adding, removing, counting, checking amounts and looking up
 * templates. The fixture fills a three-item catalogue, creates a player and a merchant, and logs
 * the slot carried by each item event. Tests then call InventoryMgr and compare the slots, the
 * logged events and the pending messages. Table-driven tests share one session, so those that
 * change slots reset slots and messages themselves for every row.
 */
#include "game/items/InventoryMgr.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/base/EventManager.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/items/BackpackBase.h"
#include "game/items/EquipmentBase.h"
#include "game/items/EventInventoryDto.h"
#include "game/items/ItemBase.h"
#include "game/session/GameMgr.h"
#include "tests/game/items/ItemBuilders.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

class InventoryMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageHelper::Reset();
    GameMgr::InData().Items = {test::Item(1, "木头"), test::Item(2, "美好的祝福"),
                               test::Item(3, "铁矿")};
    CompanionData player;
    player.Npc.Name = "林青";
    GameMgr::RtData().Companion.push_back(player);
    NpcData merchant;
    merchant.Name = "商人";
    GameMgr::RtData().Npcs.push_back(merchant);
    events = EventSubscription(
        EventManager::Listener::Make(this, 1,
                                     [this](ISFEventData* data) {
                                       auto* dto = EventDataAs<EventInventoryDto>(data);
                                       // Item events must carry a slot, even when the stack has
                                       // just been removed. The assertion also leaves the listener
                                       // before a null pointer could be used.
                                       ASSERT_NE(dto, nullptr);
                                       // The slot is stored by value, so a logged entry keeps its
                                       // count after the backpack changes again.
                                       seen.push_back(dto->itemSlot);
                                     }),
        {EventCode::EVENT_INVENTORY_ITEM});
  }
  void TearDown() override { MessageHelper::Reset(); }

  static std::vector<ItemSlot>& Slots() { return GameMgr::Player().Backpack.ItemSlots; }
  static std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& line : MessageHelper::PendingInfo())
      out.push_back(line.Text);
    return out;
  }
  // The pointer is used unchecked, so 木头 must be in the catalogue set up above.
  static std::string Wood() { return InventoryMgr::GetItem("木头")->ColorName(); }

  test::BareSession game;
  std::vector<ItemSlot> seen;
  EventSubscription events;
};

TEST_F(InventoryMgrTest, AddsMergeIntoOneSlotPerItem) {
  // Without an amount the call adds one, so together with the next call the stack holds 1 + 4 = 5.
  InventoryMgr::AddItem("木头", true);
  InventoryMgr::AddItem("木头", 4, true);
  InventoryMgr::AddItem(3, 2, false);
  ASSERT_EQ(Slots().size(), 2u);
  EXPECT_EQ(Slots()[0].Id, 1);
  EXPECT_EQ(Slots()[0].Num, 5);
  EXPECT_EQ(Slots()[1].Id, 3);
  EXPECT_EQ(Slots()[1].Num, 2);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"获得物品：" + Wood() + "*1", "获得物品：" + Wood() + "*4"}));
  // Three events against two messages: the silent addition of 铁矿 still raises its event.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].Num, 5) << "the event carries the changed slot";
  EXPECT_EQ(InventoryMgr::GetItemNum("木头"), 5);
  EXPECT_EQ(InventoryMgr::GetItemNum(3), 2);
  EXPECT_EQ(InventoryMgr::GetItemNum("美好的祝福"), 0);
}

TEST_F(InventoryMgrTest, StacksSaturateAtTheLimitWithoutOverflow) {
  struct Case {
    int start;  // 0: no slot yet
    int add;
    int count;
  };
  // 9997 + 5 would be 10002 and stops at 9999. With INT_MAX the plain int sum would overflow,
  // which is undefined behaviour, so the limit has to be applied without forming that sum.
  const Case cases[] = {
      {9997, 5, 9999},    {0, 12000, 9999},   {9999, INT_MAX, 9999},
      {1, INT_MAX, 9999}, {0, INT_MAX, 9999}, {5, 1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.add);
    Slots().clear();
    MessageHelper::Reset();
    // A start of 0 leaves the backpack empty, so that row tests the creation of a new slot, which
    // is capped as well.
    if (c.start > 0) Slots().push_back(ItemSlot{1, c.start});
    InventoryMgr::AddItem("木头", c.add, true);
    ASSERT_EQ(Slots().size(), 1u);
    EXPECT_EQ(Slots()[0].Num, c.count);
    EXPECT_EQ(Lines(),
              std::vector<std::string>{"获得物品：" + Wood() + "*" + std::to_string(c.add)})
        << "the message names the requested amount";
  }
}

TEST_F(InventoryMgrTest, RemovingEmptiesTheStackAndStillReportsTheSlot) {
  struct Case {
    int start;
    int remove;
    int left;  // 0: the slot is gone
  };
  // Taking 3 from 2 or from 3 erases the slot, never leaving a zero or negative count. INT_MIN is
  // included because its negation does not fit in an int.
  const Case cases[] = {{5, -3, 2}, {2, -3, 0}, {3, -3, 0}, {9999, INT_MIN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " " << c.remove);
    // Another item sits in front, so erasing the wrong index would show up as a missing id 3.
    Slots() = {ItemSlot{3, 7}, ItemSlot{1, c.start}};
    MessageHelper::Reset();
    seen.clear();
    InventoryMgr::AddItem("木头", c.remove, true);
    if (c.left == 0) {
      ASSERT_EQ(Slots().size(), 1u);
      EXPECT_EQ(Slots()[0].Id, 3);
    } else {
      ASSERT_EQ(Slots().size(), 2u);
      EXPECT_EQ(Slots()[1].Num, c.left);
    }
    ASSERT_EQ(seen.size(), 1u);
    // The event still names the item even when its slot no longer exists in the backpack.
    EXPECT_EQ(seen[0].Id, 1);
    ASSERT_EQ(MessageHelper::PendingInfo().size(), 1u);
    // Only the start of the line is compared, as the amount differs between rows; the exact text
    // is checked once below.
    EXPECT_EQ(Lines()[0].rfind("减少物品：" + Wood() + "*", 0), 0u);
  }
  Slots() = {ItemSlot{1, 2}};
  MessageHelper::Reset();
  InventoryMgr::AddItem("木头", -3, true);
  // Only 2 were carried, but the message gives the 3 that were requested.
  EXPECT_EQ(Lines(), std::vector<std::string>{"减少物品：" + Wood() + "*3"});
}

TEST_F(InventoryMgrTest, NothingHappensForNothingToDo) {
  struct Case {
    const char* what;
    // Lambdas without captures convert to plain function pointers, so each row can hold its own
    // call.
    void (*act)();
  };
  const Case cases[] = {
      {"remove an item not carried", [] { InventoryMgr::AddItem("铁矿", -1, true); }},
      {"add zero", [] { InventoryMgr::AddItem("木头", 0, true); }},
      {"unknown name", [] { InventoryMgr::AddItem("不存在", 3, true); }},
      {"unknown id", [] { InventoryMgr::AddItem(99, true); }},
      {"unknown person", [] { InventoryMgr::AddItem("木头", 1, true, "无名氏"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    EXPECT_TRUE(Slots().empty());
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(MessageHelper::PendingInfo().empty());
    // The merchant is checked as well, so an unknown person's item cannot have landed with someone
    // else.
    EXPECT_TRUE(GameMgr::RtData().Npcs[0].Backpack.ItemSlots.empty());
  }
}

TEST_F(InventoryMgrTest, ANamedPersonGetsTheItemInTheirOwnBackpack) {
  InventoryMgr::AddItem("铁矿", 2, false, "商人");
  InventoryMgr::AddItem("铁矿", false, "商人");
  EXPECT_TRUE(Slots().empty());
  const auto& theirs = GameMgr::RtData().Npcs[0].Backpack.ItemSlots;
  ASSERT_EQ(theirs.size(), 1u);
  // Both calls reach the same stack: 2 plus the default one.
  EXPECT_EQ(theirs[0].Num, 3);
}

TEST_F(InventoryMgrTest, TheStarterGiftArrivesSilently) {
  InventoryMgr::AddItem("美好的祝福", false, "");
  // The count is read from the player's backpack, which shows where the gift went.
  EXPECT_EQ(InventoryMgr::GetItemNum("美好的祝福"), 1);
  EXPECT_TRUE(MessageHelper::PendingInfo().empty());
}

TEST_F(InventoryMgrTest, ChecksReportShortfallsTheirOwnWay) {
  Slots() = {ItemSlot{1, 3}};
  // Holding exactly the required amount is enough.
  EXPECT_TRUE(InventoryMgr::ItemCheck(1, 3, true));
  EXPECT_TRUE(InventoryMgr::ItemCheck("木头", 0, true));
  // A need of 0 still fails when there is no slot for the item, whereas 木头 passes with 0 because
  // it is carried.
  EXPECT_FALSE(InventoryMgr::ItemCheck("铁矿", 0, false));
  EXPECT_TRUE(MessageHelper::PendingInfo().empty());
  EXPECT_TRUE(MessageHelper::PendingAlerts().empty());

  EXPECT_FALSE(InventoryMgr::ItemCheck(1, 4, true));
  // A shortfall found by id is raised as an alert; the same shortfall found by name becomes an
  // information line.
  ASSERT_EQ(MessageHelper::PendingAlerts().size(), 1u);
  EXPECT_EQ(MessageHelper::PendingAlerts()[0], Wood() + "数量不足！");
  EXPECT_FALSE(InventoryMgr::ItemCheck("木头", 4, true));
  EXPECT_EQ(Lines(), std::vector<std::string>{Wood() + "数量不足！"});
}

TEST_F(InventoryMgrTest, LookupsTakeTheFirstMatch) {
  EquipmentBase a, b, c;
  a.Id = 0;
  a.Name = "木剑";
  b.Id = 0;
  b.Name = "新手衣";
  c.Id = 5;
  c.Name = "木剑";
  // Two records share id 0 and two share the name 木剑, so list order decides: both lookups must
  // give the first record, while id 5 still reaches the third.
  GameMgr::InData().Equips = {a, b, c};
  ASSERT_NE(InventoryMgr::GetOriEquip("木剑"), nullptr);
  EXPECT_EQ(InventoryMgr::GetOriEquip("木剑")->Id, 0);
  EXPECT_EQ(InventoryMgr::GetOriEquip(0)->Name, "木剑");
  EXPECT_EQ(InventoryMgr::GetOriEquip(5)->Name, "木剑");
  EXPECT_EQ(InventoryMgr::GetOriEquip("无"), nullptr);
  EXPECT_EQ(InventoryMgr::GetItem(2)->Name, "美好的祝福");
  EXPECT_EQ(InventoryMgr::GetItem("铁矿")->Id, 3);
  EXPECT_EQ(InventoryMgr::GetItem(42), nullptr);
}

}  // namespace
}  // namespace tolvarin
