/*
 * Covers the screens about the player and companions: the character sheet, the party, skills,
 * inner arts, the book reader and schedules. The sheet is tested first on bare records; the other
 * tests open windows in the started main scene, change game records, and read the labels and lists
 * back. A screen shows one person, set with UIInit, and the checks look at that person's record
 * and the text on screen together. Action windows change the record and also bring the open list
 * behind them up to date.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Bar.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "game/base/GamePresenter.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/NpcData.h"
#include "game/characters/TitleData.h"
#include "game/items/EquipSlot.h"
#include "game/session/GameMgr.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/book/BookWindow.h"
#include "game/ui/character/CharacterEquipGrid.h"
#include "game/ui/character/CharacterGroupWindow.h"
#include "game/ui/character/CharacterSheet.h"
#include "game/ui/character/CharacterWindow.h"
#include "game/ui/character/PersonCarousel.h"
#include "game/ui/common/ConfirmWindow.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/main/UIBottomFunction.h"
#include "game/ui/schedule/ScheduleWindow.h"
#include "game/ui/skill/GongFaWindow.h"
#include "game/ui/skill/InteractGongFaWindow.h"
#include "game/ui/skill/InteractSkill.h"
#include "game/ui/skill/InteractSkillWindow.h"
#include "game/ui/skill/SkillTexts.h"
#include "game/ui/skill/SkillWindow.h"
#include "game/world/ScheduleData.h"
#include "tests/game/ui/MainSceneSupport.h"

namespace tolvarin::test {
namespace {

// ---- the character sheet, on records alone ----

TEST(CharacterSheetTest, BarsClampAndNeverShowNonFiniteNumbers) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float Value, Max, Fill;
  } cases[] = {
      {50, 100, 0.5f},  {150, 100, 1.0f}, {-5, 100, 0.0f},  {10, 0, 0.0f},   {10, -3, 0.0f},
      {nan, 100, 0.0f}, {10, nan, 0.0f},  {inf, 100, 0.0f}, {10, inf, 0.0f}, {0, 0, 0.0f},
  };
  // A maximum that is zero, negative or not finite gives an empty bar, as does a value that is not
  // finite; other ratios are clamped to 0 to 1. A NaN result would fail, since NaN equals nothing.
  for (const auto& c : cases)
    EXPECT_EQ(CharacterSheet::Fill(c.Value, c.Max), c.Fill) << c.Value << "/" << c.Max;
  EXPECT_EQ(CharacterSheet::Fixed(nan, 1), "0.0");
  // Rounding -0.01 to one decimal must not leave a minus sign in front of the zero.
  EXPECT_EQ(CharacterSheet::Fixed(-0.01, 1), "0.0");
  EXPECT_EQ(CharacterSheet::Percent(0.955f), "95.5%");
  // Percentages are not clamped the way the bars are, so 1.5 reads as 150%.
  EXPECT_EQ(CharacterSheet::Percent(1.5), "150.0%");
  EXPECT_EQ(CharacterSheet::Percent(inf), "0.0%");
}

TEST(CharacterSheetTest, YinYangBars) {
  const struct {
    int Total;
    float Yang, Yin;
  } cases[] = {
      {-75, 0.0f, 0.5f}, {200, 1.0f, 0.0f}, {0, 0.0f, 0.0f}, {75, 0.5f, 0.0f}, {-300, 0.0f, 1.0f}};
  // Each bar is full at 150: a total of 75 gives 0.5 and 200 is cut to 1. A positive total fills
  // the yang bar, a negative one the yin bar, and the other stays empty.
  for (const auto& c : cases) {
    NpcData raw;
    raw.YinYang = 7;  // the number is the raw one, the bars the total's
    NpcData total;
    total.YinYang = c.Total;
    const CharacterSheet s = CharacterSheet::Make(raw, total, nullptr);
    EXPECT_FLOAT_EQ(s.YangBar, c.Yang) << c.Total;
    EXPECT_FLOAT_EQ(s.YinBar, c.Yin) << c.Total;
    EXPECT_EQ(s.YinYang, "7");
  }
}

TEST(CharacterSheetTest, FieldsOfTheTable) {
  NpcData raw;
  raw.Name = "林青";
  raw.SetLevel(3);
  // As a float this lies just above 12.345, so two decimals round it up to 12.35.
  raw.Exp = 12.345f;
  raw.Good = -4;
  raw.Fame = 9;
  NpcData total = raw;
  total.MaxHp = 0;  // a maximum of 0 shows an empty bar
  total.MaxMp = 80;
  total.SetMp(20);
  // Stamina is shown in whole numbers, each rounded by itself: 30.4 becomes 30 and 60.6 becomes
  // 61, where health points and mana keep one decimal.
  total.MaxTp = 60.6f;
  total.SetTp(30.4f);
  total.Hit = 0.955f;
  total.Attack = 12.34f;
  total.Charm = 11;
  const CharacterSheet s = CharacterSheet::Make(raw, total, nullptr);
  EXPECT_EQ(s.Title, "无称号");
  EXPECT_EQ(s.Level, "3级");
  EXPECT_EQ(s.Exp, "12.35/" + std::to_string(raw.NeedExp(3)));
  EXPECT_EQ(s.HpBar, 0.0f);
  EXPECT_FLOAT_EQ(s.MpBar, 0.25f);
  EXPECT_EQ(s.Mp, "20.0/80.0");
  EXPECT_EQ(s.Tp, "30/61");
  EXPECT_EQ(s.Good, "-4");
  EXPECT_EQ(s.Fame, "9");
  // A caption that is not in the table gives a text no field has, so the comparison fails and says
  // why.
  auto number = [&s](const std::string& caption) {
    for (const auto& [key, value] : s.Numbers)
      if (key == caption) return value;
    return std::string("missing");
  };
  EXPECT_EQ(number("命中"), "95.5%");
  EXPECT_EQ(number("攻击"), "12.3");
  EXPECT_EQ(number("魅力"), "11");
  TitleData title;
  title.Name = "新生";
  // With a title set, the sheet takes its coloured name and not the plain one.
  EXPECT_EQ(CharacterSheet::Make(raw, total, &title).Title, title.ColorName());
}

// ---- the screens in the main scene on the fixture content ----

class PeopleScreens : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    LoadMain();
    StepUntilStarted();
    Step(2);
    // Messages left over from starting the scene would otherwise be found by InfoShown.
    MessageHelper::PendingInfo().clear();
  }

  static NpcData& Player() { return GameMgr::Player(); }
  // The fixture's second companion, in the party.
  static NpcData& Companion() {
    // The companion joins through the game's own call, and the result is the live record, so a
    // test sees what the screens change in it.
    CompanionData* c = CompanionMgr::AddCompanion("林小雨", false, false);
    return c->Npc;
  }
  static bool InfoShown(const std::string& text) {
    // Compares whole texts, so a message that merely contains the wanted words does not count.
    for (const auto& line : MessageHelper::PendingInfo())
      if (line.Text == text) return true;
    return false;
  }
  template <class W>
  W& Open() {
    // The window is opened by name but fetched by type, so a name that leads to another class
    // fails here.
    UIMgr::OpenWnd(W::WndName);
    W* window = UIMgr::GetWnd<W>();
    EXPECT_NE(window, nullptr) << W::WndName;
    return *window;
  }
  static std::vector<std::string> EntryNames(engine::Node& list) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
      auto* b = dynamic_cast<engine::ui::Button*>(list.ChildAt(i));
      // Entries replaced in this frame stay in the list until they are destroyed, so those waiting
      // for it are left out. That lets a test read the list straight after a rebuild.
      if (b && b->ActiveSelf() && !b->IsPendingDestroy()) names.push_back(b->PlainText());
    }
    return names;
  }
  static void Confirm() {
    auto* confirm = UIMgr::GetWnd<ConfirmWindow>();
    // A failed ASSERT leaves this helper only; the calling test goes on and its own checks report
    // the rest.
    ASSERT_TRUE(confirm && confirm->IsAsking());
    confirm->Confirm();
  }
};

TEST_F(PeopleScreens, TheBarShowsThePeopleScreensButNotMapOrPhone) {
  auto* bar = dynamic_cast<UIBottomFunction*>(app->Root().FindDeep("UIBottomFunction"));
  ASSERT_NE(bar, nullptr);
  for (const char* window : {"CharacterWindow", "CharacterGroupWindow", "SkillWindow",
                             "GongFaWindow", "ScheduleWindow"}) {
    ASSERT_NE(bar->ButtonFor(window), nullptr) << window;
    EXPECT_TRUE(bar->ButtonFor(window)->ActiveSelf()) << window;
  }
  for (const char* window : {"MapWindow", "PhoneWindow"})
    EXPECT_FALSE(bar->ButtonFor(window)->ActiveSelf()) << window;
}

TEST_F(PeopleScreens, CharacterScreenShowsThePlayerWithEmptySlots) {
  auto& window = Open<CharacterWindow>();
  Step(2);
  ASSERT_EQ(window.currentPlayer(), &Player());
  EXPECT_EQ(window.TitleButton().PlainText(), "无称号");
  window.OnTitle();  // nothing without a title
  // Holds both when no confirm window exists yet and when one exists but is not asking.
  EXPECT_FALSE(UIMgr::GetWnd<ConfirmWindow>() && UIMgr::GetWnd<ConfirmWindow>()->IsAsking());
  ASSERT_EQ(window.EquipGrids().size(), 5u);
  for (CharacterEquipGrid* grid : window.EquipGrids()) {
    EXPECT_EQ(grid->stateText().Text(), "未装备");
    EXPECT_FALSE(grid->icon().ActiveSelf());
  }
  EXPECT_EQ(window.EquipGrids()[0]->nameText().Text(), "武器");
  EXPECT_EQ(window.Field("等级")->Text(), std::to_string(Player().GetLevel()) + "级");
}

TEST_F(PeopleScreens, AWornPieceShowsInItsSlotOnlyForItsWearer) {
  NpcData& friendNpc = Companion();
  EquipSlot slot;
  slot.Equip.Name = "木剑";
  slot.Equip.EquipType = EquipType::Weapon;
  // The piece lies in the player's backpack, but this id decides who wears it, so it appears on
  // the companion's sheet.
  slot.Equip.EquipNpcId = friendNpc.Id;
  Player().Backpack.EquipSlots.push_back(slot);
  auto& window = Open<CharacterWindow>();
  window.UIInit(friendNpc);
  Step(2);
  EXPECT_EQ(window.currentPlayer(), &friendNpc);
  EXPECT_EQ(window.EquipGrids()[0]->nameText().PlainText(), "木剑");
  EXPECT_EQ(window.EquipGrids()[0]->stateText().Text(), "");
  EXPECT_EQ(window.EquipGrids()[1]->stateText().Text(), "未装备");
}

TEST_F(PeopleScreens, TheTitleAsksWithItsNameAndDescription) {
  // 0 is a real title id and not a mark for having none.
  Player().TitleId = 0;
  auto& window = Open<CharacterWindow>();
  Step(2);
  EXPECT_EQ(window.TitleButton().PlainText(), "新生");
  window.OnTitle();
  Step(2);
  EXPECT_TRUE(Showing("刚踏进校园的新人。"));
}

TEST_F(PeopleScreens, TheCarouselCentresThePersonAndItsPressShowsAnother) {
  NpcData& friendNpc = Companion();
  auto& window = Open<CharacterWindow>();
  window.UIInit(friendNpc);
  Step(3);
  EXPECT_EQ(window.currentPlayer(), &friendNpc);
  const std::vector<int>& entries = window.Carousel().Entries();
  // Two people plus two empty entries at either end, which let the first and last person reach the
  // centre: -1, -1, player, companion, -1, -1.
  ASSERT_EQ(entries.size(), 2u + 2u + 2u);
  EXPECT_EQ(entries.front(), -1);
  EXPECT_EQ(entries.back(), -1);
  // The scales fall off with the distance and stay within their bounds.
  for (float s : window.Carousel().Scales()) {
    EXPECT_GE(s, CharacterWindow::MinScale);
    EXPECT_LE(s, 1.0f);
  }
  // The index counts the empty entries as well, so 2 is the player and 3 the companion.
  window.Carousel().CentreOn(2);
  Step(3);
  EXPECT_EQ(window.currentPlayer(), &Player());
}

TEST_F(PeopleScreens, TheBarOpensOnThePlayerAfterACompanionWasShown) {
  NpcData& friendNpc = Companion();
  // The three windows are left on the companion and closed. The references stay in use after that,
  // so the same windows are expected to come back when the bar opens them.
  auto& character = Open<CharacterWindow>();
  character.UIInit(friendNpc);
  character.Close();
  auto& skills = Open<SkillWindow>();
  skills.UIInit(friendNpc);
  skills.Close();
  auto& arts = Open<GongFaWindow>();
  arts.UIInit(friendNpc);
  arts.Close();
  Step(3);
  auto* bar = dynamic_cast<UIBottomFunction*>(app->Root().FindDeep("UIBottomFunction"));
  ASSERT_NE(bar, nullptr);
  // The bar gives no person, so each screen must fall back to the player and forget whom it showed
  // last.
  bar->ButtonFor("CharacterWindow")->Invoke();
  bar->ButtonFor("SkillWindow")->Invoke();
  bar->ButtonFor("GongFaWindow")->Invoke();
  Step(2);
  EXPECT_EQ(character.currentPlayer(), &Player());
  EXPECT_EQ(skills.npc(), &Player());
  EXPECT_EQ(arts.npc(), &Player());
}

TEST_F(PeopleScreens, PartyScreenTabsAndASixthMemberStaysResting) {
  // Keeps just the first record, the player, so the members added below take the indexes 1 to 5.
  GameMgr::RtData().Companion.resize(1);
  for (int i = 0; i < 5; ++i) {
    CompanionData c;
    c.Npc.Name = "同伴" + std::to_string(i);
    c.Npc.Id = 100 + i;
    // Numbers 0, 2 and 4 are female, 1 and 3 male, so with the player the two tabs show three
    // entries each.
    c.Npc.Sex = i % 2 == 0 ? SexType::Female : SexType::Male;
    c.IsEquiped = i < 4;  // with the player, five are in the party
    GameMgr::RtData().Companion.push_back(c);
  }
  auto& window = Open<CharacterGroupWindow>();
  Step(2);
  EXPECT_EQ(window.SelectedIndex(), 0);
  EXPECT_EQ(EntryNames(window.List()).size(), 6u);
  window.Tabs()[1]->SetIsOn(true);
  EXPECT_EQ(EntryNames(window.List()), (std::vector<std::string>{"主角", "同伴1", "同伴3"}));
  window.Tabs()[2]->SetIsOn(true);
  EXPECT_EQ(EntryNames(window.List()), (std::vector<std::string>{"同伴0", "同伴2", "同伴4"}));
  // Back to the full list before selecting, so that index 5 means the sixth person.
  window.Tabs()[0]->SetIsOn(true);
  window.Select(5);
  EXPECT_EQ(window.DetailText("Name").Text(), "同伴4");
  window.ToggleParty();
  // The player and four members already make a party of five, so the toggle is refused and the
  // sixth keeps resting.
  EXPECT_FALSE(GameMgr::RtData().Companion[5].IsEquiped);
  Step(1);
  EXPECT_TRUE(Showing("休息"));
  // One out, then the sixth can go in.
  window.Select(1);
  window.ToggleParty();
  window.Select(5);
  window.ToggleParty();
  EXPECT_TRUE(GameMgr::RtData().Companion[5].IsEquiped);
  EXPECT_EQ(window.DetailText("Level").Text(), "Lv0");
}

TEST_F(PeopleScreens, OnlyTheNormalAttackListsNothingAndTheBarReadsNone) {
  // Skill 0 is the normal attack: it is left out of the list but named on the bar when it is
  // equipped.
  Player().Skills = {SkillSimple{0, 0}};
  Player().SkillEquiped.clear();
  auto& window = Open<SkillWindow>();
  EXPECT_TRUE(EntryNames(window.content()).empty());
  for (engine::ui::Label* label : window.equipedTexts())
    EXPECT_NE(label->Text().find("无"), std::string::npos);
  Player().SkillEquiped = {0};
  // The bar was written directly into the record, so the window has to be told to read it again.
  window.UpdateUI();
  EXPECT_TRUE(EntryNames(window.content()).empty());
  EXPECT_EQ(window.equipedTexts()[0]->Text(), "1. 普通攻击");
  EXPECT_EQ(window.equipedTexts()[1]->Text(), "2. 无");
  // The bar has six places however few of them are filled.
  EXPECT_EQ(SkillTexts::BarLabels(Player()).size(), 6u);
}

TEST_F(PeopleScreens, SkillListByFamilyAndItsPoints) {
  // Each entry is an id and a level. Id 77 has no definition in the content.
  Player().Skills = {SkillSimple{0, 0}, SkillSimple{1, 2}, SkillSimple{77, 0}};
  Player().SkillEquiped = {77, 1};  // an id the content lacks is skipped, logged
  Player().SkillPoint = 42;
  auto& window = Open<SkillWindow>();
  EXPECT_EQ(EntryNames(window.content()), std::vector<std::string>{"破风拳"});
  EXPECT_EQ(window.pointText().Text(), "武学点数:42");
  // The unknown id takes no place on the bar: skill 1 is second in the record but shown first.
  EXPECT_EQ(window.equipedTexts()[0]->Text(), "1. 破风拳");
  EXPECT_TRUE(Logged("no skill with id 77"));
  window.Tabs()[2]->SetIsOn(true);  // 刀剑
  EXPECT_TRUE(EntryNames(window.content()).empty());
  window.Tabs()[1]->SetIsOn(true);  // 拳掌
  EXPECT_EQ(EntryNames(window.content()), std::vector<std::string>{"破风拳"});
}

TEST_F(PeopleScreens, SkillAtItsMaximumReadsFullAndNone) {
  const SkillData* skill = SkillManager::GetSkillById(1);
  ASSERT_NE(skill, nullptr);
  // The skill has three levels, so at level 3 there is no next cost to show. Below that the cost
  // is the price of the next level: 10 from level 0, 20 from level 1 and 30 from level 2.
  const SkillTexts::SkillDetail top = SkillTexts::DetailOf(*skill, 3);
  EXPECT_EQ(top.Level, "已满级");
  EXPECT_EQ(top.Cost, "无");
  const SkillTexts::SkillDetail low = SkillTexts::DetailOf(*skill, 1);
  EXPECT_EQ(low.Level, "1/3");
  EXPECT_EQ(low.Cost, "20");
  EXPECT_EQ(low.Mp, "消耗:6内力");
  EXPECT_EQ(SkillTexts::SkillLevelLine(*skill, 3), "当前等级:3/3\n已满级");
  EXPECT_EQ(SkillTexts::SkillLevelLine(*skill, 0), "当前等级:0/3\n下一级所需点数:10");
  auto& view = Open<InteractSkill>();
  view.UIInit(*skill, 3);
  EXPECT_EQ(view.Text("Level").Text(), "已满级");
  EXPECT_EQ(view.Text("Cost").Text(), "无");
}

TEST_F(PeopleScreens, ForgettingOnACompanionsScreenRefundsTheCompanion) {
  NpcData& friendNpc = Companion();
  friendNpc.Skills = {SkillSimple{0, 0}, SkillSimple{1, 2}};
  friendNpc.SkillEquiped = {1};
  friendNpc.SkillPoint = 0;
  // The player knows the same skill at the same level, so a refund or removal on the wrong person
  // would show.
  Player().Skills = {SkillSimple{0, 0}, SkillSimple{1, 2}};
  Player().SkillPoint = 0;
  auto& list = Open<SkillWindow>();
  list.UIInit(friendNpc);
  auto& action = Open<InteractSkillWindow>();
  action.UIInit(1, friendNpc);
  EXPECT_EQ(action.equipBtn().PlainText(), "卸  下");
  EXPECT_EQ(action.infoText().Text(), "当前等级:2/3\n下一级所需点数:30");
  action.ActionForget();
  Step(2);
  EXPECT_TRUE(Showing("你确定要遗忘技能:"));
  // Forgetting waits for the answer; the record changes only after the question is confirmed.
  Confirm();
  Step(3);
  EXPECT_EQ(friendNpc.Skills.size(), 1u);
  // Both levels paid for so far come back: 10 for the first and 20 for the second.
  EXPECT_EQ(friendNpc.SkillPoint, 10 + 20);
  EXPECT_EQ(Player().Skills.size(), 2u);
  EXPECT_EQ(Player().SkillPoint, 0);
  EXPECT_FALSE(action.isOpen());
  EXPECT_TRUE(EntryNames(list.content()).empty());
  // The forgotten skill stays on the bar and is still named there.
  EXPECT_EQ(list.equipedTexts()[0]->Text(), "1. 破风拳");
}

TEST_F(PeopleScreens, TheEquipButtonTogglesTheBar) {
  Player().Skills = {SkillSimple{0, 0}, SkillSimple{1, 0}};
  Player().SkillEquiped = {0};
  auto& action = Open<InteractSkillWindow>();
  action.UIInit(1, Player());
  EXPECT_EQ(action.equipBtn().PlainText(), "装  备");
  action.ActionEquip();
  EXPECT_EQ(action.equipBtn().PlainText(), "卸  下");
  // Equipping adds the skill behind those already on the bar, and the second press takes out just
  // that one.
  EXPECT_EQ(Player().SkillEquiped, (std::vector<int>{0, 1}));
  action.ActionEquip();
  EXPECT_EQ(Player().SkillEquiped, (std::vector<int>{0}));
}

TEST_F(PeopleScreens, InnerArtsWithoutOneInUseReadNone) {
  Player().GongFas.clear();
  // -1 stands for no inner art in use.
  Player().GongFaEquiped = -1;
  auto& window = Open<GongFaWindow>();
  EXPECT_EQ(window.currentGFText().Text(), "无");
  EXPECT_EQ(window.currentGFBattleText().Text(), "无");
  EXPECT_EQ(window.needText().Text(), "");
  EXPECT_EQ(window.descriptionTxt().Text(), "");
  EXPECT_EQ(window.pointsText().Text(), "武学点数:" + std::to_string(Player().SkillPoint));
}

TEST_F(PeopleScreens, InnerArtInUseTogglesAndStopsAtItsMaximum) {
  GongFaData art;
  art.Id = 5;
  art.Name = "吐纳功";
  art.Description = "一呼一吸，绵绵不绝。";
  // The highest level is the last index of this list, so three entries make the maximum 2 and not
  // 3.
  art.NeedPoints = {10, 20, 30};  // levels 0 to 2
  art.Add = {StringToFloatArray{"速度", {1, 2, 3}}};
  GameMgr::InData().GongFas.push_back(art);
  Player().GongFas = {GFSimple{5, 1}};
  Player().GongFaEquiped = -1;
  Player().SkillPoint = 100;
  auto& list = Open<GongFaWindow>();
  EXPECT_EQ(EntryNames(list.content()), std::vector<std::string>{"吐纳功"});
  auto& action = Open<InteractGongFaWindow>();
  action.UIInit(5, Player());
  EXPECT_EQ(action.equipBtn().PlainText(), "装  备");
  EXPECT_EQ(action.infoText().Text(), "当前等级:1/2\n下一级所需点数:20");
  action.ActionEquip();
  EXPECT_EQ(Player().GongFaEquiped, 5);
  EXPECT_EQ(action.equipBtn().PlainText(), "卸  下");
  // The list window is read right after the action without a step, so the action has to refresh it
  // too.
  EXPECT_EQ(list.needText().Text(), "升级所需:20点数");
  EXPECT_EQ(list.descriptionTxt().Text(), "一呼一吸，绵绵不绝。");
  action.ActionUpgrade();
  EXPECT_EQ(Player().GongFas[0].Level, 2);
  // Going from level 1 to 2 costs the entry at index 1: 100 - 20 = 80.
  EXPECT_EQ(Player().SkillPoint, 80);
  EXPECT_EQ(action.infoText().Text(), "当前等级:2/2\n已满级");
  EXPECT_EQ(list.needText().Text(), "已满级");
  MessageHelper::PendingInfo().clear();
  action.ActionUpgrade();
  EXPECT_TRUE(InfoShown(SkillManager::GetGFById(5)->ColorName() + "已满级！"));
  // At the maximum the press brings a message and takes no points.
  EXPECT_EQ(Player().SkillPoint, 80);
  const SkillTexts::GongFaDetail top = SkillTexts::DetailOf(*SkillManager::GetGFById(5), 2);
  EXPECT_EQ(top.Level, "已满级");
  EXPECT_EQ(top.Cost, "30");  // the element at the current level, as the data has it
  // Toggling the art in use twice leaves none.
  action.ActionEquip();
  EXPECT_EQ(Player().GongFaEquiped, -1);
  EXPECT_EQ(list.currentGFText().Text(), "无");
}

// A book of 2500 characters in the fixture content: 1000 甲, 1000 乙, 500 丙.
class BookScreen : public PeopleScreens {
 protected:
  BookWindow& Read(const std::string& title) {
    auto& book = Open<BookWindow>();
    book.UIInit(title);
    // The text is not there right after UIInit, and the window shows this line until it is. It
    // also replaces whatever an earlier book left on the page.
    EXPECT_EQ(book.contentText().PlainText(), "加载中……");
    // Waits at most 20 steps, so a book that does not load ends in a failed check and not in an
    // endless loop.
    for (int i = 0; i < 20 && !book.Loaded(); ++i)
      Step();
    return book;
  }
  static std::string Repeat(const char* piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
      out += piece;
    return out;
  }
};

TEST_F(BookScreen, RulesOpenTheReaderThroughThePresenter) {
  // Game rules reach the reader through the presenter and not through the window class, so this
  // path is tested apart from Read.
  ASSERT_TRUE(GamePresenter::Current().OpenBook("三页书"));
  auto* book = UIMgr::GetWnd<BookWindow>();
  ASSERT_TRUE(book && book->isOpen());
  EXPECT_EQ(book->titleText().Text(), "三页书");
  Step(10);
  // A page holds 1000 characters, so 2500 make two full pages and one of 500.
  EXPECT_EQ(book->booktext.size(), 3u);
}

TEST_F(PeopleScreens, RulesRefreshAnOpenSkillList) {
  Player().Skills = {SkillSimple{0, 0}};
  auto& list = Open<SkillWindow>();
  EXPECT_TRUE(EntryNames(list.content()).empty());
  Player().Skills.push_back(SkillSimple{1, 0});
  // The new skill went straight into the record; the refresh by name has to show it without a
  // step.
  GamePresenter::Current().RefreshWindow(SkillWindow::WndName);
  EXPECT_EQ(EntryNames(list.content()), std::vector<std::string>{"破风拳"});
}

TEST_F(BookScreen, PagesAndTheirButtons) {
  BookWindow& book = Read("三页书");
  ASSERT_EQ(book.booktext.size(), 3u);
  EXPECT_EQ(book.contentText().Text(), Repeat("甲", 1000));
  EXPECT_EQ(book.maxPageText().Text(), "/3");
  EXPECT_EQ(book.pageInput().Text(), "1");
  // At either end of the book a turn brings a message and leaves the page as it is.
  book.PagePrev();
  EXPECT_TRUE(InfoShown("当前为第一页！"));
  book.PageNext();
  book.PageNext();
  EXPECT_EQ(book.contentText().Text(), Repeat("丙", 500));
  EXPECT_EQ(book.pageInput().Text(), "3");
  book.PageNext();
  EXPECT_TRUE(InfoShown("当前为最后一页！"));
  // bookindex counts from 0 while the page field counts from 1, so page 3 is index 2.
  EXPECT_EQ(book.bookindex, 2);
}

TEST_F(BookScreen, TheJumpField) {
  BookWindow& book = Read("三页书");
  book.PageNext();  // on page 2
  const struct {
    const char* Typed;
    const char* Info;
    const char* FieldAfter;
    int Index;
  } cases[] = {
      {"4", "超过最大页数！", "2", 1},
      {"0", "请输入有效页数！", "2", 1},
      {"99999999999", "超过最大页数！", "2", 1},
      {"-1", "请输入有效页数！", "2", 1},
      {"abc", "", "abc", 1},
      {"3", "", "3", 2},
  };
  for (const auto& c : cases) {
    MessageHelper::PendingInfo().clear();
    // Rows that expect page 2 also start on it, whatever page an earlier row left open; the row
    // for page 3 is the one that moves.
    if (book.bookindex != c.Index && std::string(c.Typed) != "3") book.PageJump("2");
    // Fills the field without setting off its own jump, so PageJump below runs once with the typed
    // text.
    book.pageInput().SetTextWithoutNotify(c.Typed);
    book.PageJump(c.Typed);
    if (*c.Info) {
      EXPECT_TRUE(InfoShown(c.Info)) << c.Typed;
    } else {
      EXPECT_TRUE(MessageHelper::PendingInfo().empty()) << c.Typed;
    }
    EXPECT_EQ(book.pageInput().Text(), c.FieldAfter) << c.Typed;
    EXPECT_EQ(book.bookindex, c.Index) << c.Typed;
  }
}

TEST_F(BookScreen, EmptyBookIsOneEmptyPageAndABadTitleFailsToLoad) {
  BookWindow& book = Read("空书");
  // Even an empty text makes one page, so there is a page to show and the count reads 1 and not 0.
  ASSERT_EQ(book.booktext.size(), 1u);
  EXPECT_EQ(book.contentText().Text(), "");
  EXPECT_EQ(book.maxPageText().Text(), "/1");
  // Titles with path parts fail in the same way as a book that does not exist.
  for (const char* title : {"../x", "没有这本书", "../InternalData"}) {
    BookWindow& failed = Read(title);
    EXPECT_EQ(failed.contentText().PlainText(), "加载失败……") << title;
    // The same window held the page of the empty book before, so a failed load must also clear the
    // old pages.
    EXPECT_TRUE(failed.booktext.empty());
  }
  EXPECT_TRUE(BookWindow::HaveBook("三页书"));
  EXPECT_FALSE(BookWindow::HaveBook("../InternalData"));
}

TEST_F(BookScreen, PagesShowTheirTextAsItStands) {
  BookWindow& book = Read("带尖括号");
  // Read as markup, the tags would be missing from the plain text; they must come through as
  // ordinary characters.
  EXPECT_EQ(book.contentText().PlainText(), "<b>不是粗体</b>");
}

TEST_F(PeopleScreens, ScheduleTabsLevelsAndEffects) {
  auto& schedules = GameMgr::InData().Schedules;
  ScheduleData run;
  run.Name = "晨跑";
  run.Type = ScheduleType::Sport;
  run.Effect = {{"体质", 3}, {"魅力", -1}};
  run.Description = "绕操场跑五圈。";
  ScheduleData hard = run;
  hard.Name = "长跑";
  // The second schedule differs from the first in name and in needing level 10, so the level alone
  // decides whether it is listed.
  hard.Limit = {{"等级", "10"}};
  schedules.push_back(run);
  schedules.push_back(hard);
  Player().SetLevel(1);
  auto& window = Open<ScheduleWindow>();
  window.Tabs()[3]->SetIsOn(true);
  EXPECT_EQ(EntryNames(window.List()), std::vector<std::string>{"晨跑"});
  window.Tabs()[0]->SetIsOn(true);
  const std::vector<std::string> all = EntryNames(window.List());
  EXPECT_EQ(std::count(all.begin(), all.end(), "长跑"), 0);
  // Of all schedules, the one above the player's level is the single one left out.
  EXPECT_EQ(all.size(), schedules.size() - 1);
  Player().SetLevel(10);
  // Changing the tab builds the list again, this time with the new level.
  window.Tabs()[3]->SetIsOn(true);
  EXPECT_EQ(EntryNames(window.List()), (std::vector<std::string>{"晨跑", "长跑"}));
  window.ShowEffect("晨跑");
  EXPECT_EQ(window.DescriptionText().Text(), "绕操场跑五圈。");
  // Effects that add are green and those that take away are red, each followed by a space.
  EXPECT_EQ(window.EffectText().Text(), "<color=green>体质</color>+3 <color=red>魅力</color>-1 ");
  Player().Strength = 150;
  Player().Charm = 400;
  Step(2);
  // The bars are full at 300: 150 gives one half, and 400 is cut to a full bar while the number
  // beside it still reads 400.
  EXPECT_FLOAT_EQ(window.Bars()[0]->Value(), 0.5f);
  EXPECT_FLOAT_EQ(window.Bars()[2]->Value(), 1.0f);
  EXPECT_EQ(window.Numbers()[2]->Text(), "400");
}

}  // namespace
}  // namespace tolvarin::test
