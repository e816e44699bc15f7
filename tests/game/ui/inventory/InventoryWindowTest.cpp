/*
 * Drives the item and equipment windows through the running main scene and checks what they show
 * and what they change. A test fills the bag, opens a window by its name, clicks a cell to bring
 * up the action window, then presses a button found by its label. The results are read back from
 * InventoryMgr, the player's money and the queues in MessageHelper. Those stores are shared with
 * the windows, so tests that need exact contents or sums empty the item slots or zero the money
 * first. Steps between an action and its check let the scene run on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Toggle.h"
#include "game/base/EventManager.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/ui/inventory/InteractEquip.h"
#include "game/ui/inventory/InteractItem.h"
#include "game/ui/inventory/InteractItemWindow.h"
#include "game/ui/inventory/InventoryEquipGrid.h"
#include "game/ui/inventory/InventoryEquipWindow.h"
#include "game/ui/inventory/InventoryGrid.h"
#include "game/ui/inventory/InventoryWindow.h"
#include "game/ui/inventory/UseFromBag.h"
#include "game/ui/main/UIBottomFunction.h"
#include "tests/game/ui/inventory/InventoryFixture.h"

namespace tolvarin::test {
namespace {

class InventoryWindowTest : public InventoryFixture {
 protected:
  // Opens by name, lets one step pass and then fetches the window. Calling it again after Close
  // reopens the window, which is how the tests check what survives a closing.
  InventoryWindow& Items() {
    UIMgr::OpenWnd(InventoryWindow::WndName);
    Step();
    auto* w = UIMgr::GetWnd<InventoryWindow>();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  InventoryEquipWindow& Equips() {
    UIMgr::OpenWnd(InventoryEquipWindow::WndName);
    Step();
    auto* w = UIMgr::GetWnd<InventoryEquipWindow>();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // Finds the cell through the window's list and casts it to the wanted kind; a cell of another
  // kind gives null. Tests look cells up again after a change instead of keeping the old pointer.
  template <class Cell, class W>
  Cell* CellOf(W& w, int index) {
    return dynamic_cast<Cell*>(w.List()->CellForIndex(index));
  }
  // Meaningful once a cell has been clicked, since that click is what brings the action window up.
  InteractItemWindow* Action() { return UIMgr::GetWnd<InteractItemWindow>(); }
  static std::vector<std::string> TabTexts(InventoryListWindow& w) {
    std::vector<std::string> texts;
    for (int i = 0; i < w.TabCount(); ++i)
      texts.push_back(w.Tab(i)->Text());
    return texts;
  }
  // The reference points into the record handed back by CompanionMgr, so it must not be used after
  // that companion is gone.
  static NpcData& AddCompanion() {
    CompanionData* c = CompanionMgr::AddCompanion("林小雨", true, false);
    EXPECT_NE(c, nullptr);
    return c->Npc;
  }
};

TEST_F(InventoryWindowTest, TheBarOpensBothInventories) {
  Step();
  Press("物品");
  ASSERT_NE(UIMgr::GetWnd<InventoryWindow>(), nullptr);
  EXPECT_TRUE(UIMgr::GetWnd<InventoryWindow>()->isOpen());
  Press("关闭");
  EXPECT_FALSE(UIMgr::GetWnd<InventoryWindow>()->isOpen());
  Press("装备");
  ASSERT_NE(UIMgr::GetWnd<InventoryEquipWindow>(), nullptr);
  EXPECT_TRUE(UIMgr::GetWnd<InventoryEquipWindow>()->isOpen());
}

// The slots are emptied first so that the expected ids depend on these five additions alone. Each
// good takes one slot, in the order added.
TEST_F(InventoryWindowTest, TabsByTypeInOrderAndSlotsInBackpackOrder) {
  Player().Backpack.ItemSlots.clear();
  InventoryMgr::AddItem("古玉", 1, false);
  InventoryMgr::AddItem("葱油饼", 4, false);
  InventoryMgr::AddItem("山居杂记", 1, false);
  InventoryMgr::AddItem("金刚石", 2, false);
  InventoryMgr::AddItem("矿泉水", 2, false);
  InventoryWindow& w = Items();
  // The tabs go by type, not by what comes first in the bag: the jade fills the first slot, yet
  // its tab stands last.
  EXPECT_EQ(TabTexts(w), (std::vector<std::string>{"全部", "消耗品", "材料", "书籍", "杂项"}));
  struct Case {
    int tab;
    std::vector<int> ids;
  };
  // The first tab keeps the order of adding, not the order of ids. The others filter that same
  // order, so tab 1 holds 900 before 2, the water added last.
  const Case cases[] = {
      {0, {902, 900, 901, 903, 2}}, {1, {900, 2}}, {2, {903}}, {3, {901}}, {4, {902}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    Click(*w.Tab(c.tab));
    EXPECT_EQ(w.onIndex, c.tab);
    EXPECT_EQ(w.Items(), c.ids);
    EXPECT_EQ(w.List()->ItemCount(), static_cast<int>(c.ids.size()));
  }
  // Back to the full list, because the cell indexes below count in it: 0 is the jade, 1 the four
  // pancakes, 3 the gem.
  Click(*w.Tab(0));
  InventoryGrid* jade = CellOf<InventoryGrid>(w, 0);
  ASSERT_NE(jade, nullptr);
  EXPECT_NE(jade->NameText().find("古玉"), std::string::npos);
  EXPECT_NE(jade->NameText().find("<color=#"), std::string::npos);
  EXPECT_EQ(jade->CountText(), "1");
  EXPECT_EQ(CellOf<InventoryGrid>(w, 1)->CountText(), "4");
  // The shine for legendary and perfect goods only, running 0..1 once a second.
  EXPECT_TRUE(jade->HasShine());
  EXPECT_TRUE(CellOf<InventoryGrid>(w, 3)->HasShine());
  EXPECT_FALSE(CellOf<InventoryGrid>(w, 1)->HasShine());
  // The samples compared below are the 61st and the 71st, so the loop has to run at least 71
  // steps. Nothing in the bag changes meanwhile, so the same cell can be watched throughout.
  std::vector<float> seen;
  for (int i = 0; i < 80; ++i) {
    Step();
    seen.push_back(jade->ShinePosition());
  }
  for (float p : seen) {
    // The range is half open: the position wraps to the start and is not to be seen at 1.
    EXPECT_GE(p, 0.0f);
    EXPECT_LT(p, 1.0f);
  }
  EXPECT_LT(seen[70], seen[60]) << "it starts again after a second";
  EXPECT_NE(w.LoadText().find("负重:"), std::string::npos);
}

TEST_F(InventoryWindowTest, KeepsItsTabAndFollowsEventsAndOpenings) {
  Player().Backpack.ItemSlots.clear();
  InventoryMgr::AddItem("葱油饼", 2, false);
  InventoryWindow& w = Items();
  Click(*w.Tab(1));
  // Read after the tab click, so that whatever the click rebuilt is not counted against the
  // additions below.
  const int rebuilds = w.Rebuilds();
  // The same number of slots: the cells in view are refreshed, not rebuilt.
  InventoryMgr::AddItem("葱油饼", 3, false);
  Step();
  EXPECT_EQ(w.Rebuilds(), rebuilds);
  // The 3 new ones join the 2 already held in the same slot, which makes 5 and leaves the slot
  // count alone.
  EXPECT_EQ(CellOf<InventoryGrid>(w, 0)->CountText(), "5");
  // A new slot: rebuilt for the new count.
  InventoryMgr::AddItem("矿泉水", 1, false);
  Step();
  EXPECT_EQ(w.Rebuilds(), rebuilds + 1);
  // Pancakes and water are both consumables, so tab 1 now shows two slots.
  EXPECT_EQ(w.currentCount, 2);
  w.Close();
  Step(2);
  // Changed while closed, seen at the next opening, on the same tab.
  Player().Backpack.ItemSlots.clear();
  InventoryMgr::AddItem("矿泉水", 1, false);
  InventoryWindow& again = Items();
  // The tab index outlives the closing, while the contents are read anew: only the water, id 2, is
  // left.
  EXPECT_EQ(again.onIndex, 1);
  EXPECT_TRUE(again.Tab(1)->IsOn());
  EXPECT_EQ(again.Items(), std::vector<int>{2});
}

TEST_F(InventoryWindowTest, EquipmentCellsNameTheWearer) {
  NpcData& friendNpc = AddCompanion();
  const int mine = AddSword();
  // All three pieces come from the sword template. Only the type is changed, so that they belong
  // to different tabs and can be worn in different places.
  const int theirs = AddSword(EquipType::Body);
  const int nobody = AddSword(EquipType::Shoes);
  InventoryMgr::ActionEquip(*InventoryMgr::GetEquip(mine), Player());
  InventoryMgr::ActionEquip(*InventoryMgr::GetEquip(theirs), friendNpc);
  InventoryEquipWindow& w = Equips();
  // The bag holds a weapon, a coat and shoes, yet the tabs for jewellery and the rest are there
  // too: this row does not depend on what is held.
  EXPECT_EQ(TabTexts(w), (std::vector<std::string>{"全部", "武器", "衣服", "鞋", "饰品", "其他"}));
  const std::vector<int> all = w.Equips();
  // Asserted, not just expected, because the cells below are addressed by their place in this
  // list.
  ASSERT_EQ(all, (std::vector<int>{mine, theirs, nobody}));
  EXPECT_EQ(CellOf<InventoryEquipGrid>(w, 0)->CountText(), "玩家");
  EXPECT_EQ(CellOf<InventoryEquipGrid>(w, 1)->CountText(), "林小雨");
  EXPECT_EQ(CellOf<InventoryEquipGrid>(w, 2)->CountText(), "");
  // Taken off from the action window: the cell is empty after the refresh.
  Click(*CellOf<InventoryEquipGrid>(w, 0));
  ASSERT_NE(Action(), nullptr);
  EXPECT_EQ(Action()->EquipButton()->Text(), "卸  下");
  // The player is worded differently in the two places: 玩家 on the cell, 主角 in the description.
  EXPECT_NE(Action()->DescriptionText().find("(已装备:主角)"), std::string::npos)
      << Action()->DescriptionText();
  Press("卸  下");
  EXPECT_FALSE(Action()->isOpen());
  EXPECT_EQ(CellOf<InventoryEquipGrid>(w, 0)->CountText(), "");
  // An id of -1 marks a piece that nobody wears.
  EXPECT_EQ(InventoryMgr::GetEquip(mine)->EquipNpcId, -1);
}

TEST_F(InventoryWindowTest, CharacterModeShowsOneTypeWithoutTabsAndRestoresTheOldTab) {
  NpcData& friendNpc = AddCompanion();
  AddSword();
  const int coat = AddSword(EquipType::Body);
  InventoryEquipWindow& w = Equips();
  // Tab 3 is picked because it differs from tab 2, which the Body type selects below. Otherwise a
  // tab that was not restored would go unnoticed.
  Click(*w.Tab(3));
  w.Close();
  Step(2);
  w.OpenWithSpecial(EquipType::Body, friendNpc);
  Step();
  EXPECT_TRUE(w.isOpen());
  EXPECT_FALSE(w.TabBarShown());
  EXPECT_EQ(w.onIndex, 2);
  // The plain sword is in the bag as well and must be filtered out.
  EXPECT_EQ(w.Equips(), std::vector<int>{coat});
  // Putting the piece on from here dresses that character and closes both windows.
  Click(*CellOf<InventoryEquipGrid>(w, 0));
  EXPECT_EQ(Action()->EquipButton()->Text(), "装  备");
  Press("装  备");
  EXPECT_EQ(InventoryMgr::GetEquip(coat)->EquipNpcId, friendNpc.Id);
  EXPECT_FALSE(Action()->isOpen());
  EXPECT_FALSE(w.isOpen());
  // Closing also forgets the character. The next ordinary opening then has its tab bar back and
  // stands on tab 3 again, not on the tab of the special mode.
  EXPECT_EQ(w.currentNpc, -1);
  InventoryEquipWindow& again = Equips();
  EXPECT_TRUE(again.TabBarShown());
  EXPECT_EQ(again.onIndex, 3);
}

TEST_F(InventoryWindowTest, SellingThreeByTypingPaysTheTotal) {
  Player().Backpack.ItemSlots.clear();
  InventoryMgr::AddItem("葱油饼", 5, false);  // sells at 12
  // Starting from nothing, the money read later is exactly what was earned: 3 * 12 = 36, then 2 *
  // 12 more for 60. The price of 12 is a fifth of the buying price of 60.
  Player().SetMoney(0);
  InventoryWindow& w = Items();
  Click(*CellOf<InventoryGrid>(w, 0));
  Press("出售");
  CommonInput* box = SellBoxShown();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->PanelTitle(), "出售窗口");
  EXPECT_EQ(box->Field()->Text(), "1");
  box->Field()->SetText("3");
  // The prompt follows the field as it is typed in, before anything is confirmed.
  EXPECT_NE(box->TitleText()->Text().find("*3吗？\n你可以获得36金钱。"), std::string::npos)
      << box->TitleText()->Text();
  // Text that is no amount leaves the prompt as it was.
  const std::string before = box->TitleText()->Text();
  box->Field()->SetText("abc");
  EXPECT_EQ(box->TitleText()->Text(), before);
  // The cap of 999 is reported while typing. Being short of goods is not: 6 with 5 held is refused
  // only on Confirm.
  box->Field()->SetText("1000");
  EXPECT_EQ(box->TitleText()->Text(), "数量不能超过999！");
  box->Field()->SetText("6");
  box->Confirm();
  Step();
  EXPECT_NE(SellBoxShown(), nullptr) << "more than held: the box stays";
  EXPECT_FALSE(MessageHelper::PendingInfo().empty());
  // Too many for the bag is told through the info queue, while text that is no amount raises an
  // alert.
  EXPECT_EQ(MessageHelper::PendingInfo().back().Text, "超出最大数量，当前数量：5");
  for (const char* bad : {"0", "-5", "1.5", "abc", "", "99999999999"}) {
    SCOPED_TRACE(bad);
    // Emptied on each pass, so that the message found at the back belongs to this input and not to
    // the one before.
    MessageHelper::PendingAlerts().clear();
    box->Field()->SetText(bad);
    box->Confirm();
    Step();
    ASSERT_NE(SellBoxShown(), nullptr);
    ASSERT_FALSE(MessageHelper::PendingAlerts().empty());
    EXPECT_EQ(MessageHelper::PendingAlerts().back(), "请输入正确数值！");
    EXPECT_EQ(InventoryMgr::GetItemNum("葱油饼"), 5);
    // The alert is closed before the next input is tried, so that passes do not pile up windows.
    if (auto* alert = UIMgr::GetWnd("AlertWindow")) alert->Close();
    Step(2);
  }
  box->Field()->SetText("3");
  box->Confirm();
  Step(2);
  // A box waiting to be destroyed counts as gone here.
  EXPECT_EQ(SellBoxShown(), nullptr);
  EXPECT_EQ(InventoryMgr::GetItemNum("葱油饼"), 2);
  EXPECT_FLOAT_EQ(Player().GetMoney(), 36.0f);
  EXPECT_TRUE(Action()->isOpen()) << "two are left";
  // Selling the rest closes the action window.
  Press("出售");
  // The first box went away with its sale, so the new one has to be looked up.
  SellBoxShown()->Field()->SetText("2");
  SellBoxShown()->Confirm();
  Step(2);
  EXPECT_FALSE(Action()->isOpen());
  EXPECT_FLOAT_EQ(Player().GetMoney(), 60.0f);
}

TEST_F(InventoryWindowTest, ExpensiveSalesAreCountedIn64Bits) {
  Player().Backpack.ItemSlots.clear();
  InventoryMgr::AddItem("金刚石", 999, false);  // sells at 3,000,000
  InventoryWindow& w = Items();
  Click(*CellOf<InventoryGrid>(w, 0));
  Press("出售");
  SellBoxShown()->Field()->SetText("999");
  // 999 * 3,000,000 = 2,997,000,000, which is above the largest signed 32-bit value,
  // 2,147,483,647. Only the prompt is read; nothing is sold.
  EXPECT_NE(SellBoxShown()->TitleText()->Text().find("2997000000金钱"), std::string::npos);
}

TEST_F(InventoryWindowTest, AWornPieceSellsAndIsGoneWithItsWearer) {
  const int sword = AddSword();
  InventoryMgr::ActionEquip(*InventoryMgr::GetEquip(sword), Player());
  // The price must be read before the sale, since afterwards the id finds no piece to ask.
  const int price = InventoryMgr::GetEquip(sword)->GetSellPrice();
  Player().SetMoney(0);
  InventoryEquipWindow& w = Equips();
  Click(*CellOf<InventoryEquipGrid>(w, 0));
  Press("出售");
  // A single piece has no amount to type, so its sale asks through a confirm message instead of
  // the sell box.
  ASSERT_FALSE(MessageHelper::PendingConfirms().empty());
  EXPECT_NE(MessageHelper::PendingConfirms().back().Text.find("确定要出售"), std::string::npos);
  EXPECT_NE(MessageHelper::PendingConfirms().back().Text.find("吗？\n你可以获得" +
                                                              std::to_string(price) + "金钱。"),
            std::string::npos);
  Press("确定");
  EXPECT_EQ(InventoryMgr::GetEquip(sword), nullptr);
  EXPECT_FLOAT_EQ(Player().GetMoney(), static_cast<float>(price));
  EXPECT_FALSE(Action()->isOpen());
  for (const EquipSlot& slot : Player().Backpack.EquipSlots)
    EXPECT_NE(slot.Equip.EquipNpcId, Player().Id) << "nothing is worn any more";
  EXPECT_TRUE(w.Equips().empty());
}

TEST_F(InventoryWindowTest, ActionWindowDescribesThePiece) {
  const int sword = AddSword();
  // Score, level and attributes are set by hand before the window opens, because the texts are
  // compared exactly. A score of 12.34 is shown with one decimal, as 12.3.
  InventoryMgr::GetEquip(sword)->Score = 12.34f;
  InventoryMgr::GetEquip(sword)->Level = 3;
  InventoryMgr::GetEquip(sword)->Inherent = {{10, 1.0f}};
  InventoryEquipWindow& w = Equips();
  Click(*CellOf<InventoryEquipGrid>(w, 0));
  EXPECT_EQ(Action()->TitleText(), "木剑(12.3分)");
  EXPECT_EQ(Action()->TypeText(), "刀剑(3级)");
  EXPECT_EQ(Action()->DescriptionText(), "攻击+1.00");
  // A piece of equipment is worn, not used, so the use button is hidden; for an item it is the
  // equip button that is hidden.
  EXPECT_FALSE(Action()->UseButton()->ActiveSelf());
  Press("查看");
  auto* view = UIMgr::GetWnd<InteractEquip>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isOpen());
  EXPECT_EQ(view->EffectText(), "攻击+1.00");
  EXPECT_EQ(view->ScoreText(), "评分:12.3");
  EXPECT_EQ(view->LevelText(), "3级");
  EXPECT_TRUE(view->PriceShown());
  // The range form for a template not yet made.
  view->UIInit(*InventoryMgr::GetOriEquip("木剑"), true, ObjectQuality::GOOD, ObjectQuality::EPIC);
  EXPECT_EQ(view->EffectText(), "稀有度：良好—史诗");
  EXPECT_FALSE(view->PriceShown());
}

TEST_F(InventoryWindowTest, ActionWindowDescribesTheItemAndItsDetail) {
  Player().Backpack.ItemSlots.clear();
  InventoryMgr::AddItem("葱油饼", 1, false);
  InventoryWindow& w = Items();
  Click(*CellOf<InventoryGrid>(w, 0));
  EXPECT_EQ(Action()->TitleText(), "葱油饼");
  EXPECT_EQ(Action()->TypeText(), "食物");
  EXPECT_TRUE(Action()->UseButton()->ActiveSelf());
  EXPECT_FALSE(Action()->EquipButton()->ActiveSelf());
  Press("查看");
  auto* view = UIMgr::GetWnd<InteractItem>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->EffectText(), "回复3体力");
  // This is the selling price, 12, not the 60 the catalogue asks from a buyer.
  EXPECT_EQ(view->PriceText(), "价格：12");
  EXPECT_EQ(view->WeightText(), "重量：0.5");
}

TEST_F(InventoryWindowTest, TheLastFoodClosesTheActionWindowAPlainBookStays) {
  if (!UseFromBag::HasRules) GTEST_SKIP() << "no item use rules in the game yet";
  Player().Backpack.ItemSlots.clear();
  Player().SetTp(0);
  InventoryMgr::AddItem("葱油饼", 1, false);
  InventoryMgr::AddItem("山居杂记", 1, false);
  InventoryWindow& w = Items();
  Click(*CellOf<InventoryGrid>(w, 0));
  Press("使用");
  EXPECT_EQ(InventoryMgr::GetItemNum("葱油饼"), 0);
  // The only pancake is eaten, so there is nothing left to act on and the window closes by itself.
  EXPECT_FALSE(Action()->isOpen());
  // With the food slot gone, the book has moved up to index 0.
  Click(*CellOf<InventoryGrid>(w, 0));
  EXPECT_EQ(Action()->TitleText(), "山居杂记");
  Press("使用");
  // Reading does not consume the book.
  EXPECT_EQ(InventoryMgr::GetItemNum("山居杂记"), 1);
}

TEST_F(InventoryWindowTest, WhatCannotBeUsedStaysAndSaysSo) {
  Player().Backpack.ItemSlots.clear();
  InventoryMgr::AddItem("古玉", 1, false);  // no effect at all
  InventoryWindow& w = Items();
  Click(*CellOf<InventoryGrid>(w, 0));
  Press("使用");
  // A refused use costs nothing: the count stays, the action window stays open and the reason goes
  // to the info queue.
  EXPECT_EQ(InventoryMgr::GetItemNum("古玉"), 1);
  EXPECT_TRUE(Action()->isOpen());
  ASSERT_FALSE(MessageHelper::PendingInfo().empty());
  EXPECT_EQ(MessageHelper::PendingInfo().back().Text, "无法使用");
}

}  // namespace
}  // namespace tolvarin::test
