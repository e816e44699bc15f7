/*
 * Table-driven checks of the dialogue rules that need no scene, display or script: cutting a
 * marked piece out of a text, cleaning and checking a typed name, the story battle table, talk,
 * gift and fight decisions, and the slots for talk entries. Each test builds plain values, calls a
 * free-standing rule and compares the answer. The fight rule takes its lookup and its random draws
 * as functions, so the test can script the draws and record the bounds asked for. No state is
 * shared between tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/characters/NpcData.h"
#include "game/dialogue/Interaction.h"
#include "game/dialogue/LuaMarker.h"
#include "game/dialogue/PlayerName.h"
#include "game/dialogue/StoryBattles.h"
#include "game/dialogue/TalkEntries.h"
#include "game/items/ItemBase.h"

namespace tolvarin {
namespace {

TEST(LuaMarkerTest, TheMarkerIsPlainText) {
  struct Case {
    std::string Text, Marker;
    std::optional<std::string> Piece;
  };
  const std::vector<Case> cases = {
      {"a#b#c", "#", "b"},
      {"a#b", "#", "b"},                // once: to the end
      {"x.y", ".", "y"},                // no pattern: '.' is a dot
      {"a(1)b(1)c", "(1)", "b"},        // parentheses are text
      {"abc", "#", std::nullopt},       // missing: nothing
      {"abc", "", "abc"},               // no marker: the whole text
      {"l1\nM l2\nM", "M", "\n l2\n"},  // lines before the piece kept as empty lines
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text + " / " + c.Marker);
    // The two sides are compared as optionals, so a missing marker must give nullopt. An empty
    // piece would not match that row.
    EXPECT_EQ(SelectMarkedPiece(c.Text, c.Marker), c.Piece);
  }
}

TEST(PlayerNameTest, CleanAndCheck) {
  struct Case {
    std::string Typed, Clean, Refusal;
  };
  // Length is judged after cleaning, not on what was typed. "{color=red}红" loses only its braces
  // and leaves "color=red红", 9 + 1 = 10 characters, which is over 7. "李<b>雷</b>" comes down to 5
  // and passes. Characters count, not bytes: seven Chinese characters are accepted although they
  // take 21 bytes in UTF-8.
  const std::vector<Case> cases = {
      {"李雷", "李雷", ""},
      {"  李雷\t", "李雷", ""},
      {"\xe3\x80\x80李雷\xe3\x80\x80", "李雷", ""},  // ideographic spaces trimmed
      {"李<b>雷</b>", "李b雷/b", ""},                // markup characters removed
      {"{color=red}红", "color=red红", "名字不能超过7个字！"},
      {"一二三四五六七", "一二三四五六七", ""},  // exactly 7 accepted
      {"一二三四五六七八", "一二三四五六七八", "名字不能超过7个字！"},
      {"abcdefg", "abcdefg", ""},
      {"李\n雷", "李雷", ""},
      {"", "", "请输入名字！"},
      {"\n\t ", "", "请输入名字！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    const std::string clean = PlayerName::Clean(c.Typed);
    EXPECT_EQ(clean, c.Clean);
    EXPECT_EQ(PlayerName::Check(clean), c.Refusal);
  }
}

TEST(StoryBattleTest, TheStoryTable) {
  EXPECT_EQ(StoryBattleOf("游戏开始").Enemies,
            (std::vector<std::string>{"火车小混混", "火车小混混"}));
  EXPECT_FLOAT_EQ(StoryBattleOf("火车情侣的请求").Factor, 1.5f);
  EXPECT_EQ(StoryBattleOf("火车情侣的请求").Enemies.size(), 4u);
  EXPECT_FLOAT_EQ(StoryBattleOf("鬼祟的猴子教训").Factor, 2.0f);
  // A title outside the table still gives a usable answer: no enemies and the neutral factor 1.
  EXPECT_TRUE(StoryBattleOf("别的").Enemies.empty());
  EXPECT_FLOAT_EQ(StoryBattleOf("别的").Factor, 1.0f);
}

TEST(InteractionTest, TalkNeedsFavourOfMinus25) {
  NpcData person;
  for (auto [feeling, talks] :
       std::vector<std::pair<int, bool>>{{-24, true}, {-25, true}, {-26, false}}) {
    // The limit itself still talks: -25 is accepted and -26 is the first value refused.
    person.Feeling = feeling;
    EXPECT_EQ(Interaction::CanTalk(person), talks) << feeling;
  }
}

TEST(InteractionTest, GiftIsDecidedBeforeItIsTaken) {
  struct Case {
    int Feeling;
    std::string Value;
    Interaction::GiftOutcome Outcome;
    int Adds;
  };
  using O = Interaction::GiftOutcome;
  // Only a negative feeling accepts a gift; from 0 up the outcome is Full and nothing is added.
  // The amount is not cut at zero: -1 with "3" adds the whole 3. A value that is not a whole
  // number, such as "2.5" or "多", makes the item no gift.
  const std::vector<Case> cases = {
      {-10, "5", O::Given, 5},   {-1, "3", O::Given, 3},       {0, "5", O::Full, 0},
      {4, "5", O::Full, 0},      {-10, "2.5", O::NotAGift, 0}, {-10, "多", O::NotAGift, 0},
      {-10, "", O::NotAGift, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Value + " at " + std::to_string(c.Feeling));
    NpcData person;
    person.Feeling = c.Feeling;
    ItemBase item;
    item.Name = "花";
    // An empty Value adds no effect at all, so the last row stands for an item without a 送礼
    // effect, not for one whose value is blank.
    if (!c.Value.empty()) item.Effect.push_back({"送礼", c.Value});
    const auto decision = Interaction::DecideGift(person, item);
    EXPECT_EQ(decision.Outcome, c.Outcome);
    EXPECT_EQ(decision.Feeling, c.Adds);
  }
}

// Group sizes: a non-enemy alone; leaders 1 or 2 copies then followers to four; others 2-4,
// the bound drawn again before each copy.
TEST(InteractionTest, FightSides) {
  NpcData boar;
  boar.Name = "野猪";
  // Only 野猪 can be found, so the followers that fill up the king's side must come from this entry.
  // Any other name gives null.
  auto find = [&boar](const std::string& name) -> const NpcData* {
    return name == "野猪" ? &boar : nullptr;
  };
  NpcData king;
  king.Name = "野猪王";
  king.IsEnemy = true;
  NpcData other;
  other.Name = "流浪狗";
  other.IsEnemy = true;
  NpcData friendly;
  friendly.Name = "同学";
  struct Case {
    const NpcData* Person;
    std::vector<int> Draws;
    int Copies, Size;
  };
  // With the draws {4, 3, 4, 3} the checks run 0<4, 1<3, 2<4, 3<3, so three copies are made. A
  // bound drawn only once as 4 would have made four. The king with {1, 1} is one copy plus three
  // boars, which gives the size 4.
  const std::vector<Case> cases = {
      {&friendly, {}, 1, 1},     {&king, {1, 1}, 1, 4},  // 0<1 copy, 1<1 stops
      {&king, {2, 2, 2}, 2, 4},                          // 0<2, 1<2, 2<2 stops
      {&king, {2, 1}, 1, 4},                             // the second bound, drawn anew, stops it
      {&other, {2, 2, 2}, 2, 2}, {&other, {4, 3, 4, 3}, 3, 3}, {&other, {4, 4, 4, 4, 4}, 4, 4},
  };
  for (const Case& c : cases) {
    std::size_t next = 0;
    std::vector<std::pair<int, int>> bounds;
    auto draw = [&](int a, int b) {
      bounds.emplace_back(a, b);
      // Each row must list at least as many draws as FightSide takes, since the index is not
      // checked. The friendly row lists none because a lone person needs no draw.
      return c.Draws[next++];
    };
    const auto side = Interaction::FightSide(*c.Person, find, draw);
    ASSERT_EQ(static_cast<int>(side.size()), c.Size) << c.Person->Name;
    int copies = 0;
    for (const NpcData& n : side)
      copies += n.Name == c.Person->Name;
    EXPECT_EQ(copies, c.Copies) << c.Person->Name;
    for (auto [a, b] : bounds) {
      // The king is recognised by address. Leaders must ask for (1, 3) and other enemies for (2,
      // 5), while the drawn counts go up to 2 and 4.
      EXPECT_EQ(std::make_pair(a, b),
                c.Person == &king ? std::make_pair(1, 3) : std::make_pair(2, 5));
    }
  }
}

TEST(TalkEntriesTest, TenSlotsWithTheFirstReused) {
  std::vector<TalkEntry> entries;
  for (int i = 0; i < 12; ++i)
    entries.push_back({std::to_string(i), nullptr, false});
  // Entries 0 to 9 fill the ten slots in order. Entry 10 then replaces slot 0 and entry 11
  // replaces it again, so slot 0 ends as "11" while slots 1 to 9 keep their first text.
  const auto slots = TalkEntries::Slots(entries);
  ASSERT_EQ(slots.size(), 10u);
  EXPECT_EQ(slots[0].Text, "11");
  EXPECT_EQ(slots[1].Text, "1");
  EXPECT_EQ(slots[9].Text, "9");
  // Fewer than ten entries are not padded: three give three slots.
  EXPECT_EQ(TalkEntries::Slots({entries.begin(), entries.begin() + 3}).size(), 3u);
}

}  // namespace
}  // namespace tolvarin
