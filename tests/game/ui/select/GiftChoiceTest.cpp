/*
 * Tests giving a present from the interaction window: pressing 赠送 opens the item choice, and
 * choosing there hands the gift over or has it refused. OpenGift walks through the windows for one
 * person, and the tests compare the bag, the favour and the log before and after the choice. The
 * shared target is looked up afresh for each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "game/characters/NpcMgr.h"
#include "game/dialogue/Interaction.h"
#include "game/ui/dialogue/InteractWindow.h"
#include "game/ui/select/SelectWindow.h"
#include "game/ui/select/SelectWindowGrid.h"
#include "game/world/SceneData.h"
#include "tests/game/ui/inventory/InventoryFixture.h"

namespace tolvarin::test {
namespace {

// 赠送 in the interaction window picks the gift in the item choice window; the gift 桂花糕 (904)
// is worth 5 favour.
class GiftChoiceTest : public InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    target = NpcMgr::GetRtNpc("周铁山");
    ASSERT_NE(target, nullptr);
    // The bag starts empty, so the choice window can offer nothing but what a test puts in.
    Player().Backpack.ItemSlots.clear();
  }
  void OpenGift() {
    UIMgr::OpenWnd(InteractWindow::WndName);
    auto* window = UIMgr::GetWnd<InteractWindow>();
    ASSERT_NE(window, nullptr);
    SceneGridData entry;
    entry.Name = target->Name;
    entry.Type = SceneGridType::Npc;
    window->UIInit(entry);
    Step(2);
    Press("赠送");
  }
  // Gives null both when the window was never made and when it is closed, so one check covers "not
  // on screen".
  SelectWindow* Choice() {
    auto* w = UIMgr::GetWnd<SelectWindow>();
    return w && w->isOpen() ? w : nullptr;
  }
  NpcData* target = nullptr;
};

TEST_F(GiftChoiceTest, TheGiftIsChosenInTheChoiceWindowAndTestedBeforeItIsTaken) {
  struct Case {
    int feeling;
    int countAfter;
    int feelingAfter;
    bool refused;
  };
  // The gift is accepted while the favour is below zero, whatever it becomes: -1 + 5 gives 4 and
  // one unit goes. At 0 it is refused, and both units and the favour stay.
  for (const Case c :
       {Case{-10, 1, -5, false}, Case{-1, 1, 4, false}, Case{0, 2, 0, true}, Case{3, 2, 3, true}}) {
    SCOPED_TRACE("favour " + std::to_string(c.feeling));
    engine::Log::ClearRecent();
    Player().Backpack.ItemSlots = {{904, 2}};
    target->Feeling = c.feeling;
    OpenGift();
    SelectWindow* w = Choice();
    ASSERT_NE(w, nullptr) << "the choice window opens";
    EXPECT_EQ(w->Title(), InteractWindow::GiftTitle);
    ASSERT_EQ(w->Entries().size(), 1u) << "no empty choice, only the gift held";
    EXPECT_EQ(w->Entries()[0].ItemId, 904);
    EXPECT_EQ(InventoryMgr::GetItemNum(904), 2) << "nothing is taken before the choice";
    engine::ui::Button* choose = w->Cell(0)->ChooseButton();
    ASSERT_NE(choose, nullptr);
    Click(*choose);
    Step(2);
    EXPECT_EQ(Choice(), nullptr) << "choosing closes the window";
    EXPECT_EQ(InventoryMgr::GetItemNum(904), c.countAfter);
    // Looked up again by name, so the check reads the stored person and not the pointer kept by
    // the fixture.
    EXPECT_EQ(NpcMgr::GetRtNpc("周铁山")->Feeling, c.feelingAfter);
    EXPECT_EQ(Logged(Interaction::GiftFullText), c.refused);
    UIMgr::CloseWnd(InteractWindow::WndName);
    Step(2);
  }
}

TEST_F(GiftChoiceTest, NoGiftHeldOpensNoChoice) {
  // The bag is not empty, but item 900 is no gift, so the choice must depend on the kind of item
  // held.
  Player().Backpack.ItemSlots = {{900, 2}};
  OpenGift();
  EXPECT_EQ(Choice(), nullptr);
  EXPECT_TRUE(Logged("背包里没有可以送的礼物"));
}

}  // namespace
}  // namespace tolvarin::test
