/*
 * Tests what using an inventory item does: which party members or totals change, whether the item
 * is used up, and what message is left. The fixture fills the session's shared records with three
 * members, a skill, a title and an apple; tests then add items carrying effect pairs and pass them
 * to ItemUse. Effects meant for one person go through the installed presenter, which answers
 * inside the call, so results can be checked as soon as UseItem returns. The records outlast a
 * single use, so the loops that give items use a new name for each case.
 */
#include "game/session/ItemUse.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/base/GamePresenter.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/characters/TitleData.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/session/GameMgr.h"
#include "game/skills/SkillData.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// Answers the person picker as the test says: a pick, a cancel, or no picker at all.
class PickerPresenter : public GamePresenter {
 public:
  enum class Answer { Pick, Cancel, None };
  Answer answer = Answer::Pick;
  // An index into the names offered, not into the party: when the list is 陈秋风 and 岳梦希, 0 means the
  // second party member.
  std::size_t pick = 0;
  std::string title;
  std::vector<std::string> names;
  int asked = 0;

  // The callback runs before this returns, so the choice is already applied or dropped when
  // UseItem reports Choosing. True covers a cancel as well as a pick; false comes back with
  // neither callback called, and UseItem then reports Kept.
  bool PickPerson(const std::string& t, const std::vector<std::string>& n,
                  std::function<void(std::size_t)> onPick, Action onCancel) override {
    ++asked;
    title = t;
    names = n;
    if (answer == Answer::None) return false;
    if (answer == Answer::Pick) {
      onPick(pick);
    } else {
      onCancel();
    }
    return true;
  }
};

StringToString Effect(const std::string& key, const std::string& value) {
  StringToString e;
  e.Key = key;
  e.Value = value;
  return e;
}

// Messages from earlier uses stay pending, so a test that looks for a new one calls
// MessageHelper::Reset first.
bool HasInfo(const std::string& text) {
  for (const auto& line : MessageHelper::PendingInfo()) {
    if (line.Text.find(text) != std::string::npos) return true;
  }
  return false;
}

class ItemUseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageHelper::Reset();
    GamePresenter::Install(presenter);
    auto& party = GameMgr::RtData().Companion;
    for (const char* name : {"林青", "陈秋风", "岳梦希"}) {
      CompanionData c;
      c.Npc.Name = name;
      c.IsEquiped = true;
      c.Npc.MaxHp = 200;
      c.Npc.MaxMp = 100;
      c.Npc.SetHp(10);
      c.Npc.SetMp(10);
      party.push_back(c);
    }
    GameMgr::Player().MaxTp = 100;
    SkillData skill;
    skill.Id = 3;
    skill.Name = "晨练长拳";
    GameMgr::InData().Skills.push_back(skill);
    TitleData title;
    title.Id = 5;
    title.Name = "热心肠";
    GameMgr::InData().Titles.push_back(title);
    AddCatalogue("苹果", {});
  }
  void TearDown() override {
    // The presenter is a member of the fixture and is destroyed after TearDown, so it is taken out
    // while it still exists.
    GamePresenter::Remove(presenter);
    MessageHelper::Reset();
  }

  // A catalogue item with these effects, one of them in the backpack.
  const ItemBase& Give(const std::string& name, std::vector<StringToString> effects,
                       ItemType type = ItemType::CONSUME, ItemSubType sub = ItemSubType::Null) {
    const ItemBase& item = AddCatalogue(name, std::move(effects), type, sub);
    InventoryMgr::AddItem(name, 1, false);
    return item;
  }
  // Returns a reference into the shared catalogue. A later insertion or clear may invalidate it,
  // so each test finishes with one item before it adds the next.
  const ItemBase& AddCatalogue(const std::string& name, std::vector<StringToString> effects,
                               ItemType type = ItemType::CONSUME,
                               ItemSubType sub = ItemSubType::Null) {
    auto& items = GameMgr::InData().Items;
    ItemBase item;
    item.Id = static_cast<int>(items.size()) + 1;
    item.Name = name;
    item.ItemType = type;
    item.SubType = sub;
    item.Effect = std::move(effects);
    items.push_back(item);
    return items.back();
  }
  static NpcData& Member(std::size_t i) { return GameMgr::RtData().Companion[i].Npc; }

  PickerPresenter presenter;
  test::BareSession game;
};

// Members start at 10, and all three must end up the same. A whole amount is added, 10 + 120 =
// 130; 0.3 is a share of the maximum, 10 + 0.3 * 200 = 70; and 500 stops at the maximum of 200.
// 回复内力 works on Mp with its own maximum, 10 + 0.5 * 100 = 60.
TEST_F(ItemUseTest, HealingEveryActiveMemberByAmountOrFraction) {
  struct Case {
    const char* key;
    const char* value;
    float hp, mp;
  };
  const Case cases[] = {
      {"回复生命", "120", 130, 10},
      {"回复生命", "0.3", 70, 10},
      {"回复生命", "500", 200, 10},
      {"回复内力", "0.5", 10, 60},
  };
  int n = 0;
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < 3; ++i) {
      Member(i).SetHp(10);
      Member(i).SetMp(10);
    }
    MessageHelper::Reset();
    const std::string name = "药" + std::to_string(n++);
    const ItemBase& item = Give(name, {Effect(c.key, c.value)});
    EXPECT_EQ(ItemUse::UseItem(item), ItemUse::Outcome::Used) << c.key << c.value;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(Member(i).GetHp(), c.hp) << c.key << c.value;
      EXPECT_FLOAT_EQ(Member(i).GetMp(), c.mp) << c.key << c.value;
    }
    EXPECT_EQ(InventoryMgr::GetItemNum(name), 0);
  }
}

// The cases share one player and build on each other, so their order counts: money is already 300
// when the 钱包 case begins. Each check is a lambda because it must read the state after the item is
// used, not when the table is built.
TEST_F(ItemUseTest, PlainEffectKeys) {
  struct Case {
    const char* key;
    const char* value;
    std::function<bool()> done;
  };
  GameMgr::Player().SetTp(50);
  const Case cases[] = {
      {"回复体力", "20", [] { return GameMgr::Player().GetTp() == 70; }},
      {"增加金钱", "300", [] { return GameMgr::Player().GetMoney() == 300; }},
      {"增加声望", "7", [] { return GameMgr::Player().Fame == 7; }},
      {"增加物品", "苹果", [] { return InventoryMgr::GetItemNum("苹果") == 1; }},
      {"增加经验", "10", [] { return Member(1).Exp > 0 || Member(1).GetLevel() > 1; }},
      {"钱包", "2",
       [] {
         // Tier 2 draws 50 to 120, added to the 300 from the earlier case, hence 350 to 420.
         const float m = GameMgr::Player().GetMoney();
         return m >= 350 && m <= 420;
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "物" + std::to_string(n++);
    const ItemBase& item = Give(name, {Effect(c.key, c.value)});
    EXPECT_EQ(ItemUse::UseItem(item), ItemUse::Outcome::Used) << c.key;
    EXPECT_TRUE(c.done()) << c.key;
    EXPECT_EQ(InventoryMgr::GetItemNum(name), 0) << c.key;
  }
}

// The effects of an item are checked before one is applied: where a valid 增加金钱 of 100 comes ahead
// of a bad value or an unknown item, money must still be 0. The bad values include trailing text,
// a number too large for an int, nan, inf, and a fraction where a whole tier is needed. An item
// without effects is refused too.
TEST_F(ItemUseTest, ABadValueAppliesNothingAndKeepsTheItem) {
  struct Case {
    std::vector<StringToString> effects;
  };
  const Case cases[] = {
      {{Effect("增加金钱", "100"), Effect("回复生命", "许多")}},
      {{Effect("增加金钱", "12abc")}},
      {{Effect("增加金钱", "")}},
      {{Effect("增加金钱", "99999999999999")}},
      {{Effect("回复生命", "nan")}},
      {{Effect("回复生命", "inf")}},
      {{Effect("钱包", "1.5")}},
      {{Effect("增加金钱", "100"), Effect("增加物品", "不存在的东西")}},
      {{Effect("学习武功", "不存在的武功")}},
      {{Effect("获得称号", "不存在的称号")}},
      {{Effect("可烹饪", "1")}},
      {{}},
  };
  int n = 0;
  for (const Case& c : cases) {
    MessageHelper::Reset();
    const std::string name = "坏" + std::to_string(n++);
    const ItemBase& item = Give(name, c.effects);
    EXPECT_EQ(ItemUse::UseItem(item), ItemUse::Outcome::CannotUse) << name;
    EXPECT_TRUE(HasInfo("无法使用")) << name;
    EXPECT_EQ(InventoryMgr::GetItemNum(name), 1) << name;
    EXPECT_FLOAT_EQ(GameMgr::Player().GetMoney(), 0) << name;
    EXPECT_FLOAT_EQ(Member(0).GetHp(), 10) << name;
  }
  // Unknown skills and titles are turned down before a picker opens.
  EXPECT_EQ(presenter.asked, 0);
}

// Choosing is returned for a cancel as well as for a pick, so the item count tells them apart: 3
// after the cancel, 3 without a picker, 2 after the pick. One item covers both effects, and both
// go to the same person.
TEST_F(ItemUseTest, AnElixirIsUsedUpWhenAPersonIsChosen) {
  const ItemBase& elixir = Give("强身丹", {Effect("增加体质", "2"), Effect("增加力量", "1")});
  InventoryMgr::AddItem("强身丹", 2, false);  // three in all
  presenter.answer = PickerPresenter::Answer::Cancel;
  EXPECT_EQ(ItemUse::UseItem(elixir), ItemUse::Outcome::Choosing);
  EXPECT_EQ(InventoryMgr::GetItemNum("强身丹"), 3) << "a cancelled picker keeps the item";
  EXPECT_EQ(presenter.title, "选择要应用的角色");
  EXPECT_EQ(presenter.names, (std::vector<std::string>{"林青", "陈秋风", "岳梦希"}));

  presenter.answer = PickerPresenter::Answer::None;
  EXPECT_EQ(ItemUse::UseItem(elixir), ItemUse::Outcome::Kept);
  EXPECT_EQ(InventoryMgr::GetItemNum("强身丹"), 3) << "no picker on screen keeps it too";

  presenter.answer = PickerPresenter::Answer::Pick;
  presenter.pick = 1;
  MessageHelper::Reset();
  EXPECT_EQ(ItemUse::UseItem(elixir), ItemUse::Outcome::Choosing);
  EXPECT_EQ(Member(1).Strength, 2);
  EXPECT_EQ(Member(1).Force, 1);
  EXPECT_EQ(Member(0).Strength, 0);
  EXPECT_EQ(InventoryMgr::GetItemNum("强身丹"), 2);
  EXPECT_TRUE(HasInfo("陈秋风体质+2"));
  EXPECT_TRUE(HasInfo("陈秋风力量+1"));
}

// Entries apply in table order until one equals 0, which ends the run: in the third case 灵敏 0
// keeps 生命 50 from being reached. A negative value doesn't stop it, so -1 is applied. 生命 raises
// maximum and current health together, by 50 to 250 and 60, or with 0.1 by a tenth of 200 to 220
// and 30. A gain of 2.9 loses its fraction and adds 2.
TEST_F(ItemUseTest, AttributeTableStopsAtZeroAndReadsFractionsOfTheMaximum) {
  struct Case {
    std::vector<std::pair<std::string, float>> table;
    int strength;
    float maxHp, hp;
    int agile;
  };
  const Case cases[] = {
      {{{"体质", 3}, {"生命", 50}}, 3, 250, 60, 0},
      {{{"生命", 0.1f}}, 0, 220, 30, 0},
      {{{"体质", 1}, {"灵敏", 0}, {"生命", 50}}, 1, 200, 10, 0},
      {{{"灵敏", 2.9f}}, 0, 200, 10, 2},
      {{{"灵敏", -1}}, 0, 200, 10, -1},
  };
  for (const Case& c : cases) {
    NpcData npc;
    npc.Name = "路人";
    npc.MaxHp = 200;
    npc.SetHp(10);
    engine::OrderedMap<std::string, float> table;
    for (const auto& [k, v] : c.table)
      table.Set(k, v);
    ItemUse::OnAddProSelect(npc, table);
    EXPECT_EQ(npc.Strength, c.strength);
    EXPECT_FLOAT_EQ(npc.MaxHp, c.maxHp);
    EXPECT_FLOAT_EQ(npc.GetHp(), c.hp);
    EXPECT_EQ(npc.Agile, c.agile);
  }
}

// The book's list leaves out those who already hold a skill with Id 3, so the picked index has to
// be resolved against the shortened list: pick 0 is 陈秋风, who is Member(1).
TEST_F(ItemUseTest, SkillBookListsOnlyThoseWhoCanLearnAndTitleGoesToTheChosen) {
  Member(0).Skills.push_back({});
  Member(0).Skills.back().Id = 3;
  const ItemBase& book =
      Give("拳谱", {Effect("学习武功", "晨练长拳")}, ItemType::BOOK, ItemSubType::SkillBook);
  presenter.pick = 0;
  EXPECT_EQ(ItemUse::UseItem(book), ItemUse::Outcome::Choosing);
  EXPECT_EQ(presenter.title, "选择要学会武功的角色");
  EXPECT_EQ(presenter.names, (std::vector<std::string>{"陈秋风", "岳梦希"}));
  EXPECT_EQ(InventoryMgr::GetItemNum("拳谱"), 0);
  bool learnt = false;
  for (const auto& s : Member(1).Skills)
    learnt = learnt || s.Id == 3;
  EXPECT_TRUE(learnt);

  const ItemBase& badge =
      Give("锦旗", {Effect("获得称号", "热心肠")}, ItemType::OTHER, ItemSubType::Title);
  presenter.pick = 2;
  EXPECT_EQ(ItemUse::UseItem(badge), ItemUse::Outcome::Choosing);
  EXPECT_EQ(presenter.title, "选择要获得称号的角色");
  EXPECT_EQ(Member(2).TitleId, 5);
  EXPECT_EQ(InventoryMgr::GetItemNum("锦旗"), 0);

  // Everybody knows it now but one; then nobody is left to choose.
  for (std::size_t i = 0; i < 3; ++i) {
    Member(i).Skills.push_back({});
    Member(i).Skills.back().Id = 3;
  }
  const ItemBase& again =
      Give("拳谱二", {Effect("学习武功", "晨练长拳")}, ItemType::BOOK, ItemSubType::SkillBook);
  const int asked = presenter.asked;
  EXPECT_EQ(ItemUse::UseItem(again), ItemUse::Outcome::Kept);
  EXPECT_EQ(presenter.asked, asked);
  EXPECT_EQ(InventoryMgr::GetItemNum("拳谱二"), 1);
}

// Two copies of the recipe show both outcomes: the first is used up and leaves 1, the second is
// Kept and the count stays at 1. What is learnt is the item's name, not the effect's value.
TEST_F(ItemUseTest, RecipesAreLearntOnceAndABookOfNoSubTypeIsKept) {
  const ItemBase& recipe =
      Give("红烧肉", {Effect("学习食谱", "1")}, ItemType::BOOK, ItemSubType::CookBook);
  InventoryMgr::AddItem("红烧肉", 1, false);
  EXPECT_EQ(ItemUse::UseItem(recipe), ItemUse::Outcome::Used);
  EXPECT_EQ(GameMgr::RtData().Cooks, (std::vector<std::string>{"红烧肉"}));
  MessageHelper::Reset();
  EXPECT_EQ(ItemUse::UseItem(recipe), ItemUse::Outcome::Kept);
  EXPECT_TRUE(HasInfo("已经学会了！"));
  EXPECT_EQ(InventoryMgr::GetItemNum("红烧肉"), 1);

  const ItemBase& suit =
      Give("图纸：江湖套装", {Effect("学习图纸", "1")}, ItemType::BOOK, ItemSubType::MakeBook);
  // One drawing of a whole set teaches three separate drawings, with 套装 replaced by each piece's
  // name.
  EXPECT_EQ(ItemUse::UseItem(suit), ItemUse::Outcome::Used);
  EXPECT_EQ(GameMgr::RtData().Makes,
            (std::vector<std::string>{"图纸：江湖衣", "图纸：江湖鞋", "图纸：江湖饰品"}));

  const ItemBase& note = Give("旧笔记", {Effect("增加金钱", "5")}, ItemType::BOOK);
  // Kept doesn't mean that nothing happened: the 5 money is paid out while the book stays in the
  // backpack.
  EXPECT_EQ(ItemUse::UseItem(note), ItemUse::Outcome::Kept);
  EXPECT_EQ(InventoryMgr::GetItemNum("旧笔记"), 1) << "never used up";
  EXPECT_FLOAT_EQ(GameMgr::Player().GetMoney(), 5);
}

TEST_F(ItemUseTest, DrawsThatComeUpEmptyStillUseTheItem) {
  // No catalogue item fits a parcel but the apple (a consumable); money tier 9 gives nothing.
  struct Case {
    const char* key;
    const char* value;
    const char* line;
  };
  const Case cases[] = {{"彩票", "9", "你没有获得任何金钱……"}};
  for (const Case& c : cases) {
    MessageHelper::Reset();
    const ItemBase& item = Give(std::string("票") + c.value, {Effect(c.key, c.value)});
    EXPECT_EQ(ItemUse::UseItem(item), ItemUse::Outcome::Used);
    EXPECT_TRUE(HasInfo(c.line));
    EXPECT_EQ(InventoryMgr::GetItemNum(item.Name), 0);
  }
  // A parcel over pools with nothing in them gives up after its capped draws.
  GameMgr::InData().Items.clear();
  AddCatalogue("空包裹", {Effect("包裹", "3")}, ItemType::OTHER);
  InventoryMgr::AddItem("空包裹", 1, false);
  GameMgr::InData().Items[0].ItemType = ItemType::OTHER;
  MessageHelper::Reset();
  ItemUse::RandomItem(3);
  EXPECT_TRUE(HasInfo("你没有翻到任何东西……"));
}

// Repeats the random draws 50 times, so a value outside a tier has many chances to show. Both ends
// of a range are allowed, and tier 0 gives one of five fixed sums, 0 among them.
TEST_F(ItemUseTest, MoneyTiers) {
  for (int i = 0; i < 50; ++i) {
    const int two = ItemUse::RandomMoney(2);
    EXPECT_GE(two, 50);
    EXPECT_LE(two, 120);
    const int three = ItemUse::RandomMoney(3);
    EXPECT_GE(three, 120);
    EXPECT_LE(three, 300);
    const int zero = ItemUse::RandomMoney(0);
    EXPECT_TRUE(zero == 0 || zero == 100 || zero == 200 || zero == 400 || zero == 1000);
  }
  EXPECT_EQ(ItemUse::RandomMoney(7), 0);
}

}  // namespace
}  // namespace tolvarin
