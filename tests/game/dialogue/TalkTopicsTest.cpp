/*
 * Runs the talk-driven features against a scripted display: book theft, eggs, level gifts, redeem
 * codes, rumours, the hoodlums mission, righteousness and the entries of the talk panel. The
 * fixture fills the shared GameMgr tables and writes tiny scripts before the dialogue starts; a
 * test then adjusts that data, calls a feature and checks the return value, the stored data or the
 * lines shown. Queued conversations have to be played out with PlayOut before their texts can be
 * read. Where chance matters, the draws are either handed in through Draws or the expectation
 * holds for whatever is drawn.
 */
#include "game/dialogue/TalkTopics.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/dialogue/SpecialEvents.h"
#include "game/dialogue/StoryMissions.h"
#include "game/dialogue/TalkEntries.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemSlot.h"
#include "game/session/GameMgr.h"
#include "game/world/Mission.h"
#include "game/world/MissionSave.h"
#include "game/world/SceneData.h"
#include "tests/game/dialogue/DialogueTestSupport.h"
#include "tests/game/items/ItemBuilders.h"

namespace tolvarin::test {
namespace {

// Draws handed out in order; a test that asks for more than it gave fails.
struct Draws {
  // Tests pass the object with std::ref, so after the call this shows what was left unused; a copy
  // would hide it.
  std::deque<float> Left;
  float operator()() {
    if (Left.empty()) {
      ADD_FAILURE() << "more draws than expected";
      // A number still has to come back so that the caller can finish; used as a search draw, 0.99
      // is above 0.3 and finds nothing.
      return 0.99f;
    }
    const float v = Left.front();
    Left.pop_front();
    return v;
  }
};

// Copies the texts of the messages waiting in MessageHelper, so a test can search them with
// std::find.
std::vector<std::string> InfoLines() {
  std::vector<std::string> out;
  for (const auto& line : MessageHelper::PendingInfo())
    out.push_back(line.Text);
  return out;
}

// Gives the tests a player, a small item table and a running dialogue. Messages live in static
// state outside the fixture, so they are reset both before and after a test; otherwise one test
// could read another's lines.
class TalkTopicsTest : public DialogueFixture {
 protected:
  void SetUp() override {
    MessageHelper::Reset();
    CompanionData player;
    player.Npc.Name = "林秋";
    GameMgr::RtData().Companion.push_back(player);
    // Gifts and proofs are counted by these names later on. The rumour test replaces the whole
    // table, because there the candidates themselves are under test.
    GameMgr::InData().Items = {
        Item(1, "升级礼包"),         Item(2, "中级装备补给箱"),    Item(3, "能量饮料-大"),
        Item(4, "刮刮乐"),           Item(5, "战斗卡:火车小混混"), Item(6, "火车小混混证明"),
        Item(7, "商业街小混混证明"), Item(8, "澡堂小混混证明"),    Item(9, "图书馆小混混证明")};
    // A script says its own name and nothing else, so a text on the display tells which
    // conversation ran.
    for (const char* talk : {"书店偷书成功", "书店偷书失败", "偷蛋", "偷蛋特殊", "包打听传闻"})
      Write(std::string("Dialogue/") + talk + ".lua",
            std::string("DialogMgr.Say('', '") + talk + "')");
    Start({{"Settings", kSettingsChart}});
  }
  void TearDown() override {
    DialogueFixture::TearDown();
    MessageHelper::Reset();
  }
  // Reads every line on screen until nothing runs; the texts said.
  std::vector<std::string> PlayOut() {
    // Fifty rounds are the limit, so a conversation that never ends makes a check fail instead of
    // hanging the run. The queue is looked at as well as the busy state, since a waiting talk may
    // not have started yet.
    for (int i = 0; i < 50 && (Mgr().IsBusy() || Mgr().QueuedCount() > 0); ++i) {
      display.Continue();
      Tick();
    }
    return display.Texts();
  }
  // Stolen books are stored as tags made of a fixed prefix and the title, so this value is the
  // number of times a title has counted.
  static int Tag(const std::string& name) { return DialogMgr::CheckSpeciaTag(name); }
};

// One attempt = one search draw (< 0.3 finds something) and, when it does, one row draw.
TEST_F(TalkTopicsTest, AfterTheFirstBookASuccessNeedsTwoFailures) {
  // One thief serves the whole table, because the count of failures is carried from one attempt to
  // the next. The rows therefore depend on their order.
  BookThief thief;
  struct Step {
    std::deque<float> draws;
    const char* find;
    const char* conversation;
    int robinson;  // the tag after the attempt
  };
  // A find that is turned into a failure counts towards the two needed, just like a plain miss.
  // After the second counted success at row four, one miss and one turned find are enough for the
  // third.
  const std::vector<Step> steps = {
      {{0.1f, 0.0f}, "鲁宾逊漂流记", BookThief::Success, 1},  // the first success stands
      {{0.1f, 0.0f}, "鲁宾逊漂流记", BookThief::Failure, 1},  // turned into a failure
      {{0.1f, 0.0f}, "鲁宾逊漂流记", BookThief::Failure, 1},  // and again
      {{0.1f, 0.0f}, "鲁宾逊漂流记", BookThief::Success, 2},  // two failures: it counts
      {{0.5f}, "", BookThief::Failure, 2},                    // a plain failure
      {{0.1f, 0.0f}, "鲁宾逊漂流记", BookThief::Failure, 2},
      {{0.1f, 0.0f}, "鲁宾逊漂流记", BookThief::Success, 3},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    Draws draw{steps[i].draws};
    const BookThief::Outcome out = thief.Steal(std::ref(draw));
    // The title is reported even when the attempt is turned into a failure; only the tag shows
    // whether the find counted. In the second row the title is there while the tag stays at 1.
    EXPECT_EQ(out.Find, steps[i].find);
    EXPECT_EQ(out.Conversation, steps[i].conversation);
    EXPECT_EQ(Tag("偷书鲁宾逊漂流记"), steps[i].robinson);
    // Proves that a miss costs a single draw: the row with 0.5 supplies no row draw and none is
    // asked for.
    EXPECT_TRUE(draw.Left.empty());
  }
}

TEST_F(TalkTopicsTest, TheBookTableByDrawAndWhatWasFound) {
  struct Case {
    const char* what;
    std::vector<StringToInt> tags;
    std::deque<float> draws;
    const char* find;
  };
  // The first draw of 0.0 gets past the search, and the second picks the row. When the row yields
  // nothing, a third draw decides on starting over: 0.5 ends the attempt with an empty find, while
  // 0.05 begins again with a fresh search draw and row draw, five draws in all.
  const std::vector<Case> cases = {
      {"low draw", {}, {0.0f, 0.1f}, "鲁宾逊漂流记"},
      {"robinson found three times", {{"偷书鲁宾逊漂流记", 3}}, {0.0f, 0.1f}, "水浒传"},
      {"0.5 with fewer than 7 books", {}, {0.0f, 0.5f}, "金瓶梅"},
      {"0.5 with 7 books",
       {{"偷书a", 1},
        {"偷书b", 1},
        {"偷书c", 1},
        {"偷书d", 1},
        {"偷书e", 1},
        {"偷书f", 1},
        {"偷书g", 1}},
       {0.0f, 0.5f},
       "百兽决残卷"},
      {"0.75 with 3 books: nothing, no start-over",
       {{"偷书a", 1}, {"偷书b", 1}, {"偷书c", 1}},
       {0.0f, 0.75f, 0.5f},
       ""},
      {"nothing, then a start-over that finds",
       {{"偷书a", 1}, {"偷书b", 1}, {"偷书c", 1}},
       {0.0f, 0.75f, 0.05f, 0.0f, 0.0f},
       "鲁宾逊漂流记"},
      {"0.95 with 6 books",
       {{"偷书a", 1}, {"偷书b", 1}, {"偷书c", 1}, {"偷书d", 1}, {"偷书e", 1}, {"偷书f", 1}},
       {0.0f, 0.95f},
       "破烂的心经"},
      {"everything found",
       {{"偷书鲁宾逊漂流记", 3},
        {"偷书水浒传", 3},
        {"偷书少年阿冰", 3},
        {"偷书a", 1},
        {"偷书b", 1},
        {"偷书c", 1},
        {"偷书d", 1},
        {"偷书e", 1}},
       {0.0f, 0.3f},
       "全部0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Replaces the tags left by the row before, since the number of stored books changes which
    // rows can be hit.
    GameMgr::RtData().SpecialTags = c.tags;
    BookThief thief;  // first attempt: a find always stands
    Draws draw{c.draws};
    const BookThief::Outcome out = thief.Steal(std::ref(draw));
    EXPECT_EQ(out.Find, c.find);
    EXPECT_TRUE(draw.Left.empty());
    // An empty find and the special result for having everything are not books, so neither may set
    // Found.
    const bool counted =
        !std::string(c.find).empty() && std::string(c.find).find("全部") == std::string::npos;
    EXPECT_EQ(out.Found, counted);
    if (counted) {
      EXPECT_GE(Tag(std::string("偷书") + c.find), 1);
    }
  }
}

TEST_F(TalkTopicsTest, AForcedFailureLeavesWhatWasAlmostFoundForTheConversation) {
  BookThief thief;
  // No failure has been counted yet and the first-attempt allowance is switched off. A miss fails
  // anyway and a find is turned into a failure, so the expected conversation does not depend on
  // the seed.
  thief.firstStealBook = false;
  engine::Random::Seed(3);
  // Whatever the draws, the conversation reads the chart string the attempt set.
  thief.StealBook(Mgr());
  PlayOut();
  ASSERT_FALSE(display.Texts().empty());
  EXPECT_EQ(display.Texts().back(), BookThief::Failure);
}

TEST_F(TalkTopicsTest, TheHenGivesOneEggADayAndTheFifthIsSpecial) {
  // With no egg left the call returns an empty name and queues a refusal. That refusal must not
  // advance the count towards the special egg, which still comes on the fifth successful take
  // below.
  GameMgr::RtData().EggCount = 0;
  EXPECT_EQ(TalkTopics::TakeEgg(Mgr()), "");
  PlayOut();
  ASSERT_EQ(display.Lines.size(), 1u);
  EXPECT_EQ(display.Lines[0].Text, TalkTopics::NoEggText);
  EXPECT_TRUE(display.Lines[0].IsPlayer) << "said with the protagonist flag, as the hen";
  std::vector<std::string> talks;
  for (int day = 0; day < 6; ++day) {
    // Stands for a new day by putting the egg back. After the special fifth talk the sixth is an
    // ordinary one again.
    GameMgr::RtData().EggCount = 1;
    talks.push_back(TalkTopics::TakeEgg(Mgr()));
    PlayOut();
  }
  EXPECT_EQ(talks, (std::vector<std::string>{"偷蛋", "偷蛋", "偷蛋", "偷蛋", "偷蛋特殊", "偷蛋"}));
  EXPECT_EQ(GameMgr::RtData().EggCount, 0);
}

TEST_F(TalkTopicsTest, LevelGiftsAreCollectedOnce) {
  // A 1 marks a gift still waiting and a 0 one that is not available. Tiers 8 and 9 are therefore
  // handed out, giving two packs, while tier 7 adds nothing.
  GameMgr::RtData().LevelReward = {{7, 0}, {8, 1}, {9, 1}};
  EXPECT_TRUE(TalkTopics::HasLevelGift());
  EXPECT_EQ(TalkTopics::GetLevelReward(), 2);
  EXPECT_EQ(InventoryMgr::GetItemNum("升级礼包"), 2);
  EXPECT_EQ(InventoryMgr::GetItemNum("中级装备补给箱"), 1) << "tier 8 only";
  EXPECT_FALSE(TalkTopics::HasLevelGift());
  // The first collection has to clear the marks, or this call would pay out again.
  EXPECT_EQ(TalkTopics::GetLevelReward(), 0);
}

TEST(RedeemCodesTest, Normalize) {
  const std::string long65(65, 'a');
  const std::string long64(64, 'a');
  // Surrounding blanks are stripped, including the multi-byte ones around the second code. The
  // limit counts bytes: 64 are kept, while 65 give an empty string rather than a shortened code.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"  LuPeTon \n", "lupeton"},
      {"\xe3\x80\x80selko483\xe3\x80\x80", "selko483"},
      {"ÄBC", "Äbc"},  // only ASCII letters change case
      {long64, long64},
      {long65, ""},
      {"", ""},
  };
  for (const auto& [typed, want] : cases) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(RedeemCodes::Normalize(typed), want);
  }
}

TEST_F(TalkTopicsTest, RedeemCodesAreUsedOnceWhateverTheirCase) {
  // Starting from zero makes the sum at the end exactly what the codes paid.
  GameMgr::Player().SetMoney(0);
  using R = RedeemCodes::Result;
  const std::string dev = RedeemCodes::DefaultDeveloperCode;
  struct Case {
    std::string typed;
    R result;
    const char* line;  // the refusal shown, or ""
  };
  // The rows share one session and build on each other: a code is granted once, and later
  // spellings of it are refused as used. Blanks are only removed at the ends, so a code with a
  // space inside is invalid.
  const std::vector<Case> cases = {
      {"LUPETON", R::Granted, ""},
      {"lupeton", R::Used, RedeemCodes::UsedText},
      {" Lupeton ", R::Used, RedeemCodes::UsedText},
      {"nothing", R::Invalid, RedeemCodes::InvalidText},
      {"lupe ton", R::Invalid, RedeemCodes::InvalidText},
      {"MORVEKT318", R::Developer, ""},
      {"morvekt318", R::Developer, ""},  // never recorded, so never "used"
      {"selko483", R::Granted, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Clears earlier messages, so that a refusal found below belongs to this row.
    MessageHelper::Reset();
    EXPECT_EQ(RedeemCodes::Redeem(c.typed, dev), c.result);
    const auto lines = InfoLines();
    if (*c.line != 0) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
    }
    for (const std::string& line : lines)
      EXPECT_EQ(line.find(dev), std::string::npos) << "the developer code is never shown";
  }
  // These totals come from the two granted codes alone; a repeated or refused entry that paid
  // anything would raise them.
  EXPECT_FLOAT_EQ(GameMgr::Player().GetMoney(), 50000.0f);
  EXPECT_EQ(InventoryMgr::GetItemNum("刮刮乐"), 20);
  EXPECT_EQ(InventoryMgr::GetItemNum("战斗卡:火车小混混"), 2);
  // Codes are stored in their normalized form and in the order of use. This is what lets a
  // different spelling be recognised, and the developer code must not appear here.
  EXPECT_EQ(GameMgr::RtData().DuiHuanMa, (std::vector<std::string>{"lupeton", "selko483"}));
  EXPECT_EQ(RedeemCodes::Redeem("morvekt318", "别的码"), R::Invalid)
      << "the developer code is the setting's";
}

TEST_F(TalkTopicsTest, RumoursRunOutAfterTheDaysCount) {
  // An exhausted count makes the call return false, yet it still queues a line, so the player gets
  // an answer.
  GameMgr::RtData().ChuanWenCount = 0;
  EXPECT_FALSE(SpecialEvents::ChuanWen());
  PlayOut();
  ASSERT_EQ(display.Lines.size(), 1u);
  EXPECT_EQ(display.Lines[0].Text, SpecialEvents::NoRumourText);
}

TEST_F(TalkTopicsTest, ARumourPutsAnItemIntoSomeonesBag) {
  // Three items, of which two are barred by their effects: one by the explicit mark, the other by
  // its strength bonus. That leaves a single possible subject, so the random choice has a known
  // result.
  ItemBase marked = Item(10, "秘籍残页");
  marked.Effect = {{"无法传闻", "1"}};
  ItemBase strong = Item(11, "大力丸");
  strong.Effect = {{"增加力量", "1"}};
  ItemBase bun = Item(12, "馒头");
  GameMgr::InData().Items = {marked, strong, bun};
  NpcData keeper;
  keeper.Name = "宿管";
  GameMgr::RtData().Npcs = {keeper};
  // The keeper has to be reachable as a recipient: listed as a person in the hall, which in turn
  // is a shown location in the campus scene.
  SceneData hall;
  hall.Name = "大厅";
  SceneGridData entry;
  entry.Name = "宿管";
  entry.Type = SceneGridType::Npc;
  hall.Contents = {entry};
  SceneData campus;  // people count only in a scene its parent shows
  campus.Name = "校园";
  SceneGridData door;
  door.Name = "大厅";
  door.Type = SceneGridType::Location;
  door.Show = true;
  campus.Contents = {door};
  GameMgr::RtData().Scenes = {campus, hall};
  for (int i = 0; i < 10; ++i) {
    // Refilled in each round so the allowance never runs out; one rumour takes it from 10 to 9.
    GameMgr::RtData().ChuanWenCount = 10;
    ASSERT_TRUE(SpecialEvents::ChuanWen());
    // Read before PlayOut, while the chart string still belongs to this rumour.
    EXPECT_NE(Mgr().Charts().Find("Settings")->GetString("String").find("馒头"), std::string::npos)
        << "only the bun may be the subject";
    EXPECT_EQ(GameMgr::RtData().ChuanWenCount, 9);
    PlayOut();
  }
  // Adds up all slots, because the amount may be spread over more than one.
  int held = 0;
  for (const ItemSlot& slot : NpcMgr::GetRtNpc("宿管")->Backpack.ItemSlots)
    held += slot.Num;
  EXPECT_GE(held, 10) << "ten rumours, at least one bun each, in the keeper's bag";
}

TEST_F(TalkTopicsTest, TheHoodlumsMissionAsksForTwoDifferentProofs) {
  Mission m;
  m.Id = 14;
  m.Name = SpecialEvents::Hoodlums;
  m.MissionType = MissionType::SPECIAL;
  // Two targets let a successful hand-in move Step from 0 to 1.
  m.Targets = {{"交证明", ""}, {"完成", ""}};
  m.Conditions.NeedSpecials = {{"完成时限", 72}};
  GameMgr::InData().Missions = {m};
  // The proofs and amounts are random, so twenty fresh acceptances check the rules instead of one
  // lucky pick. Clearing the missions first lets the same mission be accepted again.
  for (int run = 0; run < 20; ++run) {
    GameMgr::RtData().Missions.Clear();
    StoryMissions::AcceptMission(m.Name, false);
    const MissionSave* save = GameMgr::RtData().Missions.Find(m.Name);
    ASSERT_NE(save, nullptr);
    // The layout is the time limit, then proof, amount, proof, amount. The amounts are kept as
    // text in Key, hence the conversion below.
    ASSERT_EQ(save->Triggers.size(), 5u);
    EXPECT_EQ(save->Triggers[0].Key, "完成时限");
    EXPECT_NE(save->Triggers[1].Key, save->Triggers[3].Key);
    // The first amount is 6 to 9 and the second is one to three higher. With a first amount of 6
    // the second is 7, 8 or 9; with 9 it can reach 12.
    const int c1 = std::stoi(save->Triggers[2].Key);
    const int c2 = std::stoi(save->Triggers[4].Key);
    EXPECT_GE(c1, 6);
    EXPECT_LT(c1, 10);
    EXPECT_GT(c2, c1);
    EXPECT_LE(c2, c1 + 3);
  }
  PlayOut();
  EXPECT_NE(display.Texts().back().find("同学，这次的任务需要交付："), std::string::npos);
  // Handing in: short of proofs nothing changes; with them the proofs go and the step moves.
  const MissionSave& save = *GameMgr::RtData().Missions.Find(m.Name);
  // Copies the names and amounts before the hand-in, so the later checks do not depend on what it
  // does to the stored triggers.
  const std::string p1 = save.Triggers[1].Key, p2 = save.Triggers[3].Key;
  const int n1 = std::stoi(save.Triggers[2].Key), n2 = std::stoi(save.Triggers[4].Key);
  // Only the first proof is complete at this point, so the check must refuse and leave the step
  // alone.
  InventoryMgr::AddItem(p1, n1, false);
  EXPECT_FALSE(SpecialEvents::CheckSpecial(m.Name));
  EXPECT_EQ(save.Step, 0);
  InventoryMgr::AddItem(p2, n2, false);
  EXPECT_TRUE(SpecialEvents::CheckSpecial(m.Name));
  EXPECT_EQ(InventoryMgr::GetItemNum(p1), 0);
  EXPECT_EQ(InventoryMgr::GetItemNum(p2), 0);
  EXPECT_EQ(GameMgr::RtData().Missions.Find(m.Name)->Step, 1);
  EXPECT_FALSE(SpecialEvents::CheckSpecial("别的任务")) << "only for that mission";
  // Both hand-in attempts queued a reply, so playing out yields the refusal as well as the thanks.
  const auto texts = PlayOut();
  EXPECT_NE(std::find(texts.begin(), texts.end(), SpecialEvents::NotYetText), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), SpecialEvents::ThanksText), texts.end());
}

TEST_F(TalkTopicsTest, RighteousnessIsRaisedOnlyWhileNegative) {
  // The sum is not cut off at zero: -1 plus 5 gives 4. Only the value before the call decides, so
  // 0 and 3 stay as they are and bring the refusal message.
  for (auto [good, after] : std::vector<std::pair<int, int>>{{-10, -5}, {-1, 4}, {0, 0}, {3, 3}}) {
    MessageHelper::Reset();
    GameMgr::Player().Good = good;
    SpecialEvents::AddGoodToPositive(5);
    EXPECT_EQ(GameMgr::Player().Good, after) << good;
    const auto lines = InfoLines();
    const bool refused =
        std::find(lines.begin(), lines.end(), SpecialEvents::GoodFullText) != lines.end();
    EXPECT_EQ(refused, good >= 0) << good;
  }
}

// The name topics of the panel: which entries a person or object gets, in order.
TEST_F(TalkTopicsTest, NameTopicsOfThePanel) {
  Mission gossip;
  gossip.Name = "包打听";
  GameMgr::InData().Missions = {gossip};
  struct Case {
    const char* what;
    std::string name;
    bool object;
    bool gossipDone;
    bool levelGift;
    std::vector<std::string> texts;
  };
  // People end with the small-talk entry, while objects do not get one. An object with no topic of
  // its own shows a single placeholder instead of an empty panel.
  const std::vector<Case> cases = {
      {"the shelf", "书架", true, false, false, {"<color=purple>偷书</color>"}},
      {"the hen", "母鸡", false, false, false, {"<color=purple>“拿”鸡蛋</color>", "闲聊"}},
      {"the laptop without a gift",
       "破旧的游戏本",
       true,
       false,
       false,
       {"<color=purple>兑换码</color>"}},
      {"the laptop with a gift",
       "破旧的游戏本",
       true,
       false,
       true,
       {"<color=purple>领取等级礼包</color>", "<color=purple>兑换码</color>"}},
      {"the gossip before his mission",
       "包打听",
       false,
       false,
       false,
       {"<color=purple>关于学校的风言风语……</color>", "闲聊"}},
      {"the gossip after it",
       "包打听",
       false,
       true,
       false,
       {"<color=purple>最近有什么传闻吗？</color>", "<color=purple>关于学校的风言风语……</color>",
        "闲聊"}},
      {"the gambler",
       "吕不奸",
       false,
       false,
       false,
       {"<color=purple>博弈：侠盗猜拳手</color>", "闲聊"}},
      {"an empty object", "石头", true, false, false, {TalkEntries::NothingText}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Mission state and level gifts are set anew for each row, because both add entries and would
    // otherwise leak into the next list.
    GameMgr::RtData().Missions.Clear();
    if (c.gossipDone) {
      MissionSave save;
      save.Name = "包打听";
      save.MissionState = MissionState::COMPLETED;
      GameMgr::RtData().Missions.Set("包打听", save);
    }
    GameMgr::RtData().LevelReward = {{1, c.levelGift ? 1 : 0}};
    NpcData person;
    person.Name = c.name;
    // The id separates an object from a person; the name alone selects the special topics.
    person.Id = c.object ? TalkEntries::ObjectId : 5;
    std::vector<std::string> texts;
    for (const TalkEntry& e : TalkEntries::Build(person, Mgr(), TalkHost{}))
      texts.push_back(e.Text);
    EXPECT_EQ(texts, c.texts);
  }
}

// Plays the laptop's redeem topic from the panel to the opened window. The host callbacks only
// record what they are given, which lets the test type a code by calling the stored function
// itself.
TEST_F(TalkTopicsTest, TheRedeemEntryAsksForTheCodeAndOpensTheCheatWindowForTheDeveloper) {
  std::vector<std::string> opened;
  std::function<void(const std::string&)> pending;
  TalkHost host;
  host.Open = [&opened](const std::string& w) { opened.push_back(w); };
  // Keeps the callback instead of answering at once, as a real input box would deliver the text
  // later.
  host.AskCode = [&pending](std::function<void(const std::string&)> typed) { pending = typed; };
  host.DeveloperCode = "devcode";
  NpcData laptop;
  laptop.Name = "破旧的游戏本";
  laptop.Id = TalkEntries::ObjectId;
  auto entries = TalkEntries::Build(laptop, Mgr(), host);
  // No level gift is set up here, so the redeem topic is the only entry and index 0 is safe to
  // use.
  ASSERT_EQ(entries.size(), 1u);
  entries[0].Action();
  ASSERT_TRUE(pending);
  // The typed text is normalized before it is compared with the host's setting, so blanks and
  // capitals do not matter.
  pending(" DEVCODE ");
  EXPECT_EQ(opened, std::vector<std::string>{"CheatWindow"});
  EXPECT_TRUE(GameMgr::RtData().DuiHuanMa.empty());
  pending("morvekt318");
  EXPECT_EQ(opened.size(), 1u) << "the default code no longer works once the setting changed";
}

}  // namespace
}  // namespace tolvarin::test
