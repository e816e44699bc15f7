/*
 * Exercises how equipment gets into the player's backpack, is worn, taken off and removed, and how
 * supply boxes and Lua scripts create it. The base fixture starts a bare session with a two-person
 * party and a merchant, then subscribes a listener that logs equipment events into a list the
 * tests read. A typical test acts through InventoryMgr and then compares three things: the slots,
 * the logged events and the pending message lines. The supply box fixture adds a template list on
 * top of that setup. Messages are global state, so they are reset around each test and also
 * between steps that need a fresh list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "engine/script/LuaState.h"
#include "game/base/EventManager.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/items/BackpackBase.h"
#include "game/items/EquipmentBase.h"
#include "game/items/EventInventoryDto.h"
#include "game/items/InventoryMgr.h"
#include "game/session/GameMgr.h"
#include "game/session/ScriptBindings.h"
#include "game/ui/GameScenes.h"
#include "tests/game/items/ItemBuilders.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

using Q = ObjectQuality;

using test::Member;
using test::Piece;

// The party: the player 林青 (id 0, level 10) and 阿青 (id 5, level 3). Records every
// equipment event, with whether it carried a slot and which piece.
class EquipmentInventoryTest : public ::testing::Test {
 protected:
  // One logged event. A removal arrives without a payload, so hasPayload tells it apart from an
  // addition, and name is then left empty.
  struct Seen {
    bool hasPayload;
    std::string name;
  };

  void SetUp() override {
    // Pending messages outlive a single test, so they are dropped before and after; otherwise
    // Lines() could return text queued by an earlier one.
    MessageHelper::Reset();
    // A fixed seed makes the box draws further down repeat from run to run.
    engine::Random::Seed(99);
    // Order matters: the player comes first, and Companion() below takes index 1.
    GameMgr::RtData().Companion = {Member(0, "林青", 10), Member(5, "阿青", 3)};
    NpcData merchant;
    merchant.Id = 30;
    merchant.Name = "商人";
    GameMgr::RtData().Npcs.push_back(merchant);
    events = EventSubscription(
        EventManager::Listener::Make(
            this, 1,
            [this](ISFEventData* data) {
              // The result is null for an event sent without a slot, as on removal, so it is
              // tested before the name is read.
              auto* dto = EventDataAs<EventInventoryDto>(data);
              seen.push_back({dto != nullptr, dto ? dto->equipSlot.Equip.Name : ""});
            }),
        {EventCode::EVENT_INVENTORY_EQUIP});
  }
  void TearDown() override { MessageHelper::Reset(); }

  // Hands out the live vector, so tests can edit slots directly. References to its elements stop
  // being valid once it grows or an earlier element is erased.
  static std::vector<EquipSlot>& Slots() { return GameMgr::Player().Backpack.EquipSlots; }
  static NpcData& Companion() { return GameMgr::RtData().Companion[1].Npc; }
  static std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& line : MessageHelper::PendingInfo())
      out.push_back(line.Text);
    return out;
  }

  // Members are destroyed in reverse order: the subscription goes first, while the list its
  // listener writes to and the session still exist.
  test::BareSession game;
  std::vector<Seen> seen;
  EventSubscription events;
};

TEST_F(EquipmentInventoryTest, AddingAppendsASlotAndAnnouncesIt) {
  const EquipmentBase sword = Piece(1, "木剑", EquipType::Weapon);
  InventoryMgr::AddEquip(sword, true);
  InventoryMgr::AddEquip(Piece(2, "布衣", EquipType::Body), false);
  ASSERT_EQ(Slots().size(), 2u);
  EXPECT_EQ(Slots()[0].Equip.Name, "木剑");
  EXPECT_EQ(Slots()[1].Equip.Name, "布衣");
  // Both additions raise an event, although only the first asked for a message; the flag silences
  // the text, not the event.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].hasPayload);
  EXPECT_EQ(seen[0].name, "木剑");
  EXPECT_EQ(Lines(), std::vector<std::string>{"获得装备：" + sword.ColorName()});

  // The last argument is the id of the receiver. 30 is the merchant, so the piece goes to his
  // backpack and the player keeps two slots, yet an event is still raised.
  InventoryMgr::AddEquip(Piece(3, "铁剑", EquipType::Weapon), false, 30);
  EXPECT_EQ(GameMgr::RtData().Npcs[0].Backpack.EquipSlots.size(), 1u);
  // Nobody with that id: nothing changes, nothing is announced.
  InventoryMgr::AddEquip(Piece(4, "铁剑", EquipType::Weapon), true, 777);
  EXPECT_EQ(Slots().size(), 2u);
  // Two events for the player's pieces and one for the merchant's; the unknown id 777 added none.
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(EquipmentInventoryTest, RemovingTakesThatVeryInstanceAndKeepsItsWearer) {
  InventoryMgr::AddEquip(Piece(1, "木剑", EquipType::Weapon), false);
  // Both pieces share id 1 on purpose, so an id match alone could not tell which one was removed.
  InventoryMgr::AddEquip(Piece(1, "木剑", EquipType::Weapon), false);
  Slots()[1].Equip.EquipNpcId = 5;
  seen.clear();
  const EquipmentBase copy = Slots()[1].Equip;
  // The name is saved before the removal, because the slot it comes from is about to be erased.
  const std::string name = copy.ColorName();

  InventoryMgr::RemoveEquip(Slots()[1].Equip, true);
  ASSERT_EQ(Slots().size(), 1u);
  // -1 means worn by nobody. The second piece was marked with wearer 5, so finding -1 here proves
  // that the second was erased and not the first one with the same id.
  EXPECT_EQ(Slots()[0].Equip.EquipNpcId, -1);  // the other piece stays
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].hasPayload);
  EXPECT_EQ(Lines(), std::vector<std::string>{"失去装备：" + name});
}

TEST_F(EquipmentInventoryTest, RemovingAPieceNotHeldStillMessagesAndAnnounces) {
  InventoryMgr::AddEquip(Piece(1, "木剑", EquipType::Weapon), false);
  seen.clear();
  // A copy with the same id is another instance: it is not in any slot.
  EquipmentBase stranger = Slots()[0].Equip;
  stranger.EquipNpcId = 5;
  InventoryMgr::RemoveEquip(stranger, true);
  EXPECT_EQ(Slots().size(), 1u);
  // A piece that is in no slot is left untouched, including its wearer, even though the loss is
  // still reported.
  EXPECT_EQ(stranger.EquipNpcId, 5);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].hasPayload);
  EXPECT_EQ(Lines(), std::vector<std::string>{"失去装备：" + stranger.ColorName()});
}

// Removal by id differs from removal by reference when nothing matches: it stays silent, while the
// by-reference form still sends its message and event.
TEST_F(EquipmentInventoryTest, RemovingByIdNamesTheRemovedPiece) {
  InventoryMgr::AddEquip(Piece(8, "布衣", EquipType::Body), false);
  InventoryMgr::AddEquip(Piece(9, "皮靴", EquipType::Shoes), false);
  seen.clear();
  // Read now, since slot 1 is gone after the removal and the message has to name the boots, not
  // the piece that remains.
  const std::string boots = Slots()[1].Equip.ColorName();
  InventoryMgr::RemoveEquip(9, true);
  ASSERT_EQ(Slots().size(), 1u);
  EXPECT_EQ(Slots()[0].Equip.Id, 8);
  EXPECT_EQ(Lines(), std::vector<std::string>{"失去装备：" + boots});
  EXPECT_EQ(seen.size(), 1u);
  // An id nobody holds changes nothing and says nothing.
  InventoryMgr::RemoveEquip(9, true);
  EXPECT_EQ(Slots().size(), 1u);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(Lines().size(), 1u);
  // The lookup returns the address of the piece inside its slot, not a copy, so changes made
  // through it reach the backpack. The pointer is good only until the slot vector is changed.
  EXPECT_EQ(InventoryMgr::GetEquip(8), &Slots()[0].Equip);
  EXPECT_EQ(InventoryMgr::GetEquip(9), nullptr);
}

TEST_F(EquipmentInventoryTest, EquippingMovesTheWearerOnePiecePerType) {
  InventoryMgr::AddEquip(Piece(1, "布衣", EquipType::Body), false);
  InventoryMgr::AddEquip(Piece(2, "皮甲", EquipType::Body), false);
  InventoryMgr::AddEquip(Piece(3, "木剑", EquipType::Weapon), false);
  // The references are taken after the last addition, because growing the vector could move the
  // pieces. Wearing only changes EquipNpcId and leaves the slots in place, so they stay valid
  // below.
  EquipmentBase& cloth = Slots()[0].Equip;
  EquipmentBase& leather = Slots()[1].Equip;
  EquipmentBase& sword = Slots()[2].Equip;

  InventoryMgr::ActionEquip(cloth, Companion());
  InventoryMgr::ActionEquip(sword, Companion());
  EXPECT_EQ(cloth.EquipNpcId, 5);
  EXPECT_EQ(sword.EquipNpcId, 5);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"阿青装备:" + cloth.ColorName(),
                                               "阿青装备:" + sword.ColorName()}));

  // A second body piece: the first comes off first, the weapon stays.
  MessageHelper::Reset();
  // Leather and cloth are both Body, so one must give way. The expected lines also fix the order:
  // the old piece is reported off before the new one is reported on.
  InventoryMgr::ActionEquip(leather, Companion());
  EXPECT_EQ(cloth.EquipNpcId, -1);
  EXPECT_EQ(leather.EquipNpcId, 5);
  EXPECT_EQ(sword.EquipNpcId, 5);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"阿青卸下:" + cloth.ColorName(),
                                               "阿青装备:" + leather.ColorName()}));

  // Worn by someone else: it simply changes wearer.
  MessageHelper::Reset();
  InventoryMgr::ActionEquip(sword, GameMgr::Player());
  EXPECT_EQ(sword.EquipNpcId, 0);
  // Only one line appears: passing from wearer 5 to wearer 0 is not reported as a removal from the
  // former wearer.
  EXPECT_EQ(Lines(), std::vector<std::string>{"林青装备:" + sword.ColorName()});

  MessageHelper::Reset();
  // The caller names no person; the message still says who wore it, so the wearer has to be found
  // from EquipNpcId before that is set back to -1.
  InventoryMgr::ActionUnEquip(leather);
  EXPECT_EQ(leather.EquipNpcId, -1);
  EXPECT_EQ(Lines(), std::vector<std::string>{"阿青卸下:" + leather.ColorName()});
}

TEST_F(EquipmentInventoryTest, EquippingAboveTheWearersLevelIsRefused) {
  InventoryMgr::AddEquip(Piece(1, "江湖衣", EquipType::Body, 10), false);
  InventoryMgr::AddEquip(Piece(2, "布衣", EquipType::Body, 0), false);
  // The companion first puts on a piece with no level requirement, so that the refusal can be
  // shown to leave it on.
  InventoryMgr::ActionEquip(Slots()[1].Equip, Companion());
  MessageHelper::Reset();
  InventoryMgr::ActionEquip(Slots()[0].Equip, Companion());
  EXPECT_EQ(Slots()[0].Equip.EquipNpcId, -1);
  // The level test must come before the old piece is taken off. Level 3 against a required 10
  // fails, and the companion still wears what they had.
  EXPECT_EQ(Slots()[1].Equip.EquipNpcId, 5);
  EXPECT_TRUE(Lines().empty());
  // The refusal is an alert, which is kept apart from the information lines that Lines() reads.
  ASSERT_EQ(MessageHelper::PendingAlerts().size(), 1u);
  EXPECT_EQ(MessageHelper::PendingAlerts()[0], "阿青等级不足，无法装备！");
  // The player's level is enough.
  InventoryMgr::ActionEquip(Slots()[0].Equip, GameMgr::Player());
  // The player is level 10 and the piece requires 10, so an equal level passes.
  EXPECT_EQ(Slots()[0].Equip.EquipNpcId, 0);
}

TEST(EquipNamesTest, SuitNamesAreExactlyTheEighteenPieces) {
  // Six prefixes times three pieces give the eighteen names. The match must be exact, so each
  // prefix is also tried alone, with a shortened ending and with a longer one.
  for (const char* prefix : {"新手", "江湖", "纵横", "风云", "伏虎", "降龙"}) {
    for (const char* piece : {"衣", "鞋", "饰品"}) {
      EXPECT_TRUE(InventoryMgr::IsEquipSuit(std::string(prefix) + piece)) << prefix << piece;
    }
    for (const char* other : {"", "剑", "衣服", "饰", "鞋子"}) {
      EXPECT_FALSE(InventoryMgr::IsEquipSuit(std::string(prefix) + other)) << prefix << other;
    }
  }
  // A valid ending with a prefix that is not on the list is rejected too.
  EXPECT_FALSE(InventoryMgr::IsEquipSuit("武当衣"));
}

TEST(EquipNamesTest, UpgradeColoursByLevel) {
  // The cases sit on the band edges: 3 is still white and 4 starts the first colour, 8 and 9 fall
  // in different bands, and 17 is past the last band and returns to white, as do negative levels.
  const std::vector<std::pair<int, std::string>> cases = {
      {-5, "white"},   {0, "white"},    {3, "white"},    {4, "#00C319"},
      {6, "#00C319"},  {7, "#0067DD"},  {8, "#0067DD"},  {9, "#8A28F1"},
      {10, "#8A28F1"}, {11, "#E51F17"}, {12, "#E51F17"}, {13, "#F68F0B"},
      {14, "#F68F0B"}, {15, "#FF47AC"}, {16, "#FF47AC"}, {17, "white"}};
  for (const auto& [level, colour] : cases) {
    EXPECT_EQ(InventoryMgr::GetUpgradeColor(level), colour) << level;
  }
}

TEST(EquipNamesTest, QualityAndAttributeNames) {
  const std::vector<std::string> qualities = {"普通", "良好", "优秀", "稀有",
                                              "史诗", "传奇", "无暇"};
  for (int q = 0; q < 7; ++q)
    EXPECT_EQ(InventoryMgr::QualityName(static_cast<Q>(q)), qualities[q]);
  // A value past the last quality yields an empty string; the cast builds such a value on purpose.
  EXPECT_EQ(InventoryMgr::QualityName(static_cast<Q>(7)), "");
  // Only the presence of the word is checked, so the colour markup around it may change freely.
  EXPECT_NE(InventoryMgr::QualityColorName(Q::EPIC).find("史诗"), std::string::npos);

  // The ids are not contiguous: 8, 12, 15 and 50 lie outside the named groups and, like -1, give
  // an empty name.
  const std::vector<std::pair<int, std::string>> attributes = {
      {0, "生命"},  {1, "内力"},  {2, "体力"},  {3, "速度"},  {4, "命中"},
      {5, "闪避"},  {6, "暴击"},  {7, "暴伤"},  {10, "攻击"}, {11, "防御"},
      {12, ""},     {15, ""},     {40, "悟性"}, {41, "魅力"}, {42, "幸运"},
      {43, "正邪"}, {44, "声望"}, {50, ""},     {-1, ""},     {8, ""}};
  for (const auto& [id, name] : attributes)
    EXPECT_EQ(InventoryMgr::GetEquipAttributeName(id), name) << id;
  EXPECT_EQ(InventoryMgr::GetEquipTypeStr(EquipType::Shoes), "鞋");
  // An unknown type gets a visible word here, unlike unknown qualities and attributes, which give
  // an empty string.
  EXPECT_EQ(InventoryMgr::GetEquipTypeStr(static_cast<EquipType>(9)), "无");
}

// Supply boxes over a template list of suits (levels 0 to 60) and a few weapons.
class SupplyBoxTest : public EquipmentInventoryTest {
 protected:
  // The base setup runs first, since it creates the party whose level the boxes depend on.
  void SetUp() override {
    EquipmentInventoryTest::SetUp();
    auto& equips = GameMgr::InData().Equips;
    // This template stays at index 0 with id 100; the script test relies on both.
    equips.push_back(Piece(100, "木剑", EquipType::Weapon, 0));
    equips.push_back(Piece(101, "虾米剑", EquipType::Weapon, 10));
    equips.push_back(Piece(102, "匣里青龙", EquipType::Weapon, 10));
    equips.push_back(Piece(103, "铁剑", EquipType::Weapon, 8));
    equips.push_back(Piece(104, "钢剑", EquipType::Weapon, 20));
    const std::vector<std::pair<const char*, int>> tiers = {
        {"新手", 0}, {"江湖", 10}, {"纵横", 20}, {"风云", 30}, {"伏虎", 45}, {"降龙", 60}};
    // The suits take ids 0 to 17, three for each of six tiers, clear of the weapons at 100 to 104.
    // They are appended in rising level, which the fallback draw depends on.
    int id = 0;
    for (const auto& [prefix, level] : tiers) {
      equips.push_back(Piece(id++, std::string(prefix) + "衣", EquipType::Body, level));
      equips.push_back(Piece(id++, std::string(prefix) + "鞋", EquipType::Shoes, level));
      equips.push_back(Piece(id++, std::string(prefix) + "饰品", EquipType::Ornament, level));
    }
  }
  static void SetPlayerLevel(int level) { GameMgr::Player().SetLevel(level); }
  static std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const EquipSlot& slot : Slots())
      out.push_back(slot.Equip.Name);
    return out;
  }
};

TEST_F(SupplyBoxTest, TheStarterKitGivesTwoOfEachBeginnerPieceAndAWoodenSword) {
  // Type -1 selects the fixed starter kit: three beginner pieces twice each plus one sword, so
  // seven slots and seven messages.
  InventoryMgr::RandomEquip(-1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"新手衣", "新手衣", "新手鞋", "新手鞋", "新手饰品",
                                               "新手饰品", "木剑"}));
  for (const EquipSlot& slot : Slots()) {
    EXPECT_EQ(slot.Equip.Quality, Q::NORMAL);
    EXPECT_EQ(slot.Equip.Maker, "祝福");
  }
  EXPECT_EQ(Lines().size(), 7u);
  // Every piece is an instance of its own.
  EXPECT_NE(Slots()[0].Equip.Id, Slots()[1].Equip.Id);
}

TEST_F(SupplyBoxTest, EquipmentBoxesDrawSuitPiecesNearThePlayersLevel) {
  struct Case {
    int type;
    int level;
    size_t count;
    std::vector<Q> qualities;
    std::vector<std::string> prefixes;  // the suits that may appear
  };
  // The range reaches down from the player's level but not above it. At level 15 the suit at 10
  // qualifies and the one at 20 does not; at level 22 the suit at 20 qualifies and the one at 30
  // does not; at level 60 the suit at 45 is too low.
  const std::vector<Case> cases = {
      {0, 60, 3, {Q::NORMAL, Q::GOOD}, {"降龙"}},
      {1, 15, 3, {Q::GOOD, Q::NICE, Q::RARE}, {"江湖"}},
      {2, 22, 4, {Q::NICE, Q::RARE, Q::EPIC}, {"纵横"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " level " + std::to_string(c.level));
    // Boxes append to what is already carried, so the slots are emptied to make the count belong
    // to this case alone.
    Slots().clear();
    SetPlayerLevel(c.level);
    InventoryMgr::RandomEquip(c.type);
    ASSERT_EQ(Slots().size(), c.count);
    for (const EquipSlot& slot : Slots()) {
      const EquipmentBase& e = slot.Equip;
      EXPECT_NE(e.EquipType, EquipType::Weapon);
      EXPECT_EQ(e.Maker, "补给箱");
      EXPECT_NE(std::find(c.qualities.begin(), c.qualities.end(), e.Quality), c.qualities.end())
          << int(e.Quality);
      // rfind with position 0 can match only at the start, which makes it a prefix test.
      const bool suit = std::any_of(c.prefixes.begin(), c.prefixes.end(),
                                    [&](const std::string& p) { return e.Name.rfind(p, 0) == 0; });
      EXPECT_TRUE(suit) << e.Name;
    }
  }
}

TEST_F(SupplyBoxTest, WithoutASuitInRangeTheLastThreeBelowThePlayersLevelAreDrawn) {
  // Only suits up to level 10 remain; a level-25 player has none within ten levels.
  auto& equips = GameMgr::InData().Equips;
  // This leaves suits at 0 and 10. Level 25 reaches down to 15, so neither is in range, and the
  // last three suit pieces in list order are the level 10 ones.
  equips.erase(std::remove_if(equips.begin(), equips.end(),
                              [](const EquipmentBase& e) { return e.Level > 10; }),
               equips.end());
  SetPlayerLevel(25);
  InventoryMgr::RandomEquip(0);
  ASSERT_EQ(Slots().size(), 3u);
  for (const EquipSlot& slot : Slots())
    EXPECT_EQ(slot.Equip.Name.rfind("江湖", 0), 0u) << slot.Equip.Name;
}

TEST_F(SupplyBoxTest, WeaponBoxesSkipTheTwoStoryWeapons) {
  SetPlayerLevel(10);
  InventoryMgr::RandomWeapon(0);
  InventoryMgr::RandomWeapon(2);
  // Two boxes give five pieces in all. The level 10 weapons are in range but excluded, and those
  // at 0 and 20 are too far away, so one template is drawn repeatedly.
  ASSERT_EQ(Slots().size(), 5u);
  for (const EquipSlot& slot : Slots()) {
    // Within five levels of 10 only 铁剑 (8) is a candidate.
    EXPECT_EQ(slot.Equip.Name, "铁剑");
    EXPECT_EQ(slot.Equip.Maker, "补给箱");
  }
}

TEST_F(SupplyBoxTest, BoxesThatCannotBeFilledGiveNothing) {
  SetPlayerLevel(40);
  auto& equips = GameMgr::InData().Equips;
  // Weapons exist, but none within ten levels of 40; no suit template at all.
  equips = {Piece(1, "木剑", EquipType::Weapon, 0), Piece(2, "钢剑", EquipType::Weapon, 20)};
  InventoryMgr::RandomWeapon(1);
  InventoryMgr::RandomEquip(2);
  // Type numbers beyond those used above must also end without a slot or an event.
  InventoryMgr::RandomEquip(5);
  InventoryMgr::RandomWeapon(-3);
  EXPECT_TRUE(Slots().empty());
  EXPECT_TRUE(seen.empty());
}

TEST_F(SupplyBoxTest, ScriptsGenerateWearAndRemoveEquipment) {
  engine::LuaState lua;
  RegisterScriptBindings(lua);
  // A failing Lua assert ends the script with an error, which the status check prints. The script
  // fetches the piece back by id before wearing and removing it, because removal by reference
  // takes only the instance held in a slot.
  const auto status = lua.RunString(R"(
    local made = InventoryMgr.GenerateEquip("木剑", 1, "剧情")
    assert(made.Quality == 1 and made.Maker == "剧情")
    assert(InventoryMgr.GenerateEquip("没有的剑", 0, "") == nil)
    InventoryMgr.AddEquip(made, false)
    local piece = InventoryMgr.GetEquip(made.Id)
    InventoryMgr.ActionEquip(piece, GameMgr.Player)
    assert(piece.EquipNpcId == 0)
    assert(InventoryMgr.GetOriEquip("木剑").Id == 100)
    assert(InventoryMgr.IsEquipSuit("江湖饰品"))
    InventoryMgr.RemoveEquip(piece, true)
    assert(InventoryMgr.GetEquip(made.Id) == nil)
  )",
                                    "equip");
  ASSERT_TRUE(status.IsOk()) << status.Error();
  EXPECT_TRUE(Slots().empty());
  // Index 0 is the 木剑 template the script generated from; its Inherent list must stay empty, so
  // generating may not write to the template.
  EXPECT_TRUE(GameMgr::InData().Equips[0].Inherent.empty());
}

}  // namespace
}  // namespace tolvarin
