/*
 * Tests the window in which the player chooses an item or a piece of equipment from a list, called
 * from C++, through the presenter and from Lua scripts. The caller names candidates, the window
 * lists those the player holds, and the choice goes to the caller's action as an id or a piece.
 * With the empty choice allowed, cell 0 means "nothing" and real entries start at 1; otherwise
 * they start at 0. Automatic use also takes the chosen thing out of the bag.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/script/LuaState.h"
#include "engine/ui/UiQuery.h"
#include "game/base/GamePresenter.h"
#include "game/base/MessageHelper.h"
#include "game/items/EquipmentBase.h"
#include "game/items/InventoryMgr.h"
#include "game/ui/GameScenes.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/inventory/InteractEquip.h"
#include "game/ui/inventory/InteractItem.h"
#include "game/ui/select/SelectWindow.h"
#include "game/ui/select/SelectWindowGrid.h"
#include "tests/game/ui/main/MainScreenFixture.h"

namespace tolvarin::test {
namespace {

// The fixture catalogue: 矿泉水 (2), 晨练挂机卡 (3), 切磋证明 (4), 旧护腕 (5); the sword 木剑.
class SelectWindowTest : public MainScreenFixture {
 protected:
  SelectWindow& Window() {
    SelectWindow* w = UIMgr::GetWnd<SelectWindow>();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  SelectWindowGrid& CellAt(int index) {
    SelectWindowGrid* cell = Window().Cell(index);
    EXPECT_NE(cell, nullptr) << "no cell " << index;
    return *cell;
  }
  // Presses the button inside the cell, which makes the choice; a click on the cell itself just
  // shows details. The two frames let the window finish closing or fill a new list.
  void PressChoose(int index) {
    engine::ui::Button* choose = CellAt(index).ChooseButton();
    ASSERT_NE(choose, nullptr);
    Click(*choose);
    Step(2);
  }
  // Makes a new piece and returns its id, which is how equipment is asked for. Two calls give two
  // swords with the same name and different ids.
  int AddSword() {
    std::optional<EquipmentBase> sword =
        InventoryMgr::GenerateEquip("木剑", ObjectQuality::NORMAL, "");
    EXPECT_TRUE(sword.has_value());
    const int id = sword->Id;
    InventoryMgr::AddEquip(*sword, false);
    return id;
  }
};

TEST_F(SelectWindowTest, ListsTheEmptyChoiceFirstThenOnlyWhatThePlayerHolds) {
  InventoryMgr::AddItem("矿泉水", 3, false);
  InventoryMgr::AddItem("旧护腕", 1, false);
  // Of the four names one is not held and one is unknown. The two that remain and the empty choice
  // make three entries.
  ASSERT_NE(InteractUtility::CreateItemList({"切磋证明", "矿泉水", "没有这种东西", "旧护腕"}, {},
                                            true, false, "请选择铲子"),
            nullptr);
  Step(2);
  SelectWindow& w = Window();
  EXPECT_TRUE(w.isOpen());
  EXPECT_EQ(w.Title(), "请选择铲子");
  ASSERT_EQ(w.Entries().size(), 3u);
  EXPECT_TRUE(w.Entries()[0].Empty);
  EXPECT_EQ(w.Entries()[1].ItemId, 2);
  EXPECT_EQ(w.Entries()[2].ItemId, 5);
  EXPECT_TRUE(CellAt(0).IsEmptyCell());
  // The empty cell has to clear its text and icon, so that it does not look like an item.
  EXPECT_EQ(CellAt(0).NameText(), "");
  EXPECT_EQ(CellAt(0).CountText(), "");
  EXPECT_FALSE(CellAt(0).Icon()->ActiveSelf());
  EXPECT_NE(CellAt(1).NameText().find("矿泉水"), std::string::npos);
  EXPECT_NE(CellAt(1).NameText().find("<color=#"), std::string::npos) << "quality colour";
  EXPECT_EQ(CellAt(1).CountText(), "3");
  EXPECT_TRUE(CellAt(1).Icon()->ActiveSelf());
  EXPECT_TRUE(Logged("没有这种东西")) << "an unknown name is skipped with a log line";
}

TEST_F(SelectWindowTest, TitlesDefaultWhenNoneIsGiven) {
  // An empty list without the empty choice still opens the window, which is enough to read the
  // default title.
  InteractUtility::CreateItemList({}, {}, false, false, "");
  Step();
  EXPECT_EQ(Window().Title(), "选择物品");
  InteractUtility::CreateEquipList({}, {}, false, false, "");
  Step();
  EXPECT_EQ(Window().Title(), "选择装备");
}

TEST_F(SelectWindowTest, ChoosingCallsTheActionAndClosesAndAutoUseTakesOneUnit) {
  struct Case {
    bool autoUse;
    int index;  // 0 is the empty cell
    int expectedId;
    int expectedLeft;
  };
  // With three units held, {true, 1, 2, 2} means that cell 1 reports item 2 and leaves two units.
  // Cell 0 reports -1 and leaves three, with or without automatic use.
  const Case cases[] = {
      {false, 1, 2, 3},
      {true, 1, 2, 2},
      {true, 0, -1, 3},  // the empty choice never removes anything
      {false, 0, -1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("autoUse " + std::to_string(c.autoUse) + " index " + std::to_string(c.index));
    // Fills the stock up to three again: the case before may have used one unit, so this adds 3, 0
    // or 1.
    InventoryMgr::AddItem("矿泉水", 3 - InventoryMgr::GetItemNum("矿泉水"), false);
    ASSERT_EQ(InventoryMgr::GetItemNum("矿泉水"), 3);
    // A list and not a single value, so that an action called twice would be noticed.
    std::vector<int> chosen;
    InteractUtility::CreateItemList(
        {"矿泉水"}, [&](int id) { chosen.push_back(id); }, true, c.autoUse, "");
    Step(2);
    PressChoose(c.index);
    EXPECT_EQ(chosen, std::vector<int>{c.expectedId});
    EXPECT_EQ(InventoryMgr::GetItemNum("矿泉水"), c.expectedLeft);
    EXPECT_FALSE(Window().isOpen());
  }
}

TEST_F(SelectWindowTest, AnActionThatAsksAgainKeepsTheNewListOpen) {
  InventoryMgr::AddItem("矿泉水", 2, false);
  InventoryMgr::AddItem("旧护腕", 1, false);
  int second = 0;
  InteractUtility::CreateItemList(
      {"矿泉水"},
      [&](int) {
        // Opens the second list while the first choice is still being handled. If the window
        // closed itself after the action without checking, the new list would vanish with it.
        InteractUtility::CreateItemList(
            {"旧护腕"}, [&](int id) { second = id; }, false, false, "第二次");
      },
      false, false, "第一次");
  Step(2);
  PressChoose(0);
  EXPECT_TRUE(Window().isOpen());
  EXPECT_EQ(Window().Title(), "第二次");
  // Neither list has the empty choice, so cell 0 is the item itself, here 旧护腕 with id 5.
  PressChoose(0);
  EXPECT_EQ(second, 5);
}

TEST_F(SelectWindowTest, PressingACellShowsItsDetail) {
  InventoryMgr::AddItem("矿泉水", 1, false);
  InteractUtility::CreateItemList({"矿泉水"}, {}, false, false, "");
  Step(2);
  Click(CellAt(0));
  Step();
  auto* view = UIMgr::GetWnd<InteractItem>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isOpen());
  EXPECT_EQ(view->ItemId(), 2);
  EXPECT_NE(view->NameText().find("矿泉水"), std::string::npos);
  EXPECT_TRUE(Window().isOpen()) << "viewing chooses nothing";
}

TEST_F(SelectWindowTest, EquipmentChoiceGivesTheChosenPieceAndAutoUseTakesItWithoutMessage) {
  const int sword = AddSword();
  const int other = AddSword();
  // The pass without automatic use comes first because it leaves the piece in the bag for the
  // second pass.
  for (const bool autoUse : {false, true}) {
    SCOPED_TRACE(autoUse);
    // Drops messages of earlier steps, so that the check for an empty queue speaks for this choice
    // alone.
    MessageHelper::Reset();
    std::vector<std::string> got;
    // Starts at -2 because -1 stands for "called without a piece"; a value still at -2 would mean
    // that the action never ran.
    int gotId = -2;
    InteractUtility::CreateEquipList(
        {sword, 99999, other},
        [&](const EquipmentBase* piece) {
          gotId = piece ? piece->Id : -1;
          if (piece) got.push_back(piece->Name);
        },
        true, autoUse, "");
    Step(2);
    ASSERT_EQ(Window().Entries().size(), 3u) << "the empty cell and the two pieces held";
    EXPECT_TRUE(CellAt(0).IsEmptyCell());
    EXPECT_EQ(CellAt(1).CountText(), "");
    // The unknown id 99999 takes up no cell, so cell 2 is the second sword, after the empty cell
    // and the first one.
    PressChoose(2);
    EXPECT_EQ(gotId, other);
    EXPECT_EQ(got, std::vector<std::string>{"木剑"});
    // The piece must be gone exactly when automatic use is on.
    EXPECT_EQ(InventoryMgr::GetEquip(other) == nullptr, autoUse);
    EXPECT_TRUE(MessageHelper::PendingInfo().empty()) << "no message for the piece";
    if (autoUse) break;
  }
  EXPECT_TRUE(Logged("99999"));
  // The empty choice hands over no piece and takes none.
  int calls = 0;
  // A value that is neither null nor a real piece, compared but never read through. It makes sure
  // that the null seen later was passed by the action.
  const EquipmentBase* seen = reinterpret_cast<const EquipmentBase*>(1);
  InteractUtility::CreateEquipList(
      {sword},
      [&](const EquipmentBase* piece) {
        ++calls;
        seen = piece;
      },
      true, true, "");
  Step(2);
  PressChoose(0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, nullptr);
  // Automatic use was on, and still the sword stays, because nothing was chosen.
  EXPECT_NE(InventoryMgr::GetEquip(sword), nullptr);
}

TEST_F(SelectWindowTest, PressingAPieceShowsTheEquipmentDetail) {
  const int sword = AddSword();
  InteractUtility::CreateEquipList({sword}, {}, false, false, "");
  Step(2);
  // Clicks the cell and not its choose button, so the detail view opens in place of a choice.
  Click(CellAt(0));
  Step();
  auto* view = UIMgr::GetWnd<InteractEquip>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isOpen());
  EXPECT_NE(view->NameText().find("木剑"), std::string::npos);
}

TEST_F(SelectWindowTest, RulesReachItThroughThePresenter) {
  InventoryMgr::AddItem("矿泉水", 1, false);
  int chosen = 0;
  // The presenter is the way in for rules that do not know the window. True means that the list
  // was shown, and the action follows later, when the player chooses.
  EXPECT_TRUE(GamePresenter::Current().ShowItemList(
      {"矿泉水"}, [&](int id) { chosen = id; }, false, true, "选择礼物"));
  Step(2);
  EXPECT_EQ(Window().Title(), "选择礼物");
  PressChoose(0);
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(InventoryMgr::GetItemNum("矿泉水"), 0);

  const int sword = AddSword();
  // -1 means not called and -2 called without a piece, so the 0 expected below can only be the
  // quality of the sword.
  int quality = -1;
  EXPECT_TRUE(GamePresenter::Current().ShowEquipList(
      {sword}, [&](const ObjectBase* piece) { quality = piece ? int(piece->Quality) : -2; }, false,
      true, ""));
  Step(2);
  PressChoose(0);
  EXPECT_EQ(quality, 0);
  EXPECT_EQ(InventoryMgr::GetEquip(sword), nullptr);
}

TEST_F(SelectWindowTest, ScriptsPassAFunctionAsTheAction) {
  InventoryMgr::AddItem("矿泉水", 2, false);
  const int sword = AddSword();
  engine::LuaState lua;
  // The state needs the game's functions before the script runs, and it has to outlive the choice,
  // since the Lua function is called after RunString has returned.
  RegisterScriptBindings(lua);
  ASSERT_TRUE(lua.RunString(R"(
    picked = nil
    ok = InteractUtility.CreateItemList({"矿泉水"}, function(id) picked = id end, true, true, "")
  )",
                            "test")
                  .IsOk());
  Step(2);
  PressChoose(1);
  // Globals are read back as JSON text, so a number comes as 2 and a string keeps its quotes.
  EXPECT_EQ(lua.GetGlobalJson("picked"), "2");
  EXPECT_EQ(InventoryMgr::GetItemNum("矿泉水"), 1);

  // This call leaves out the last arguments, so scripts may stop after the flag for the empty
  // choice.
  ASSERT_TRUE(lua.RunString("piece = false\nInteractUtility.CreateEquipList({" +
                                std::to_string(sword) +
                                "}, function(p) piece = p and p.Name or 'none' end, true)",
                            "test")
                  .IsOk());
  Step(2);
  PressChoose(1);
  EXPECT_EQ(lua.GetGlobalJson("piece"), "\"木剑\"");
  // With no candidates the empty choice is the one cell. Lua receives nil for it, which turns the
  // name left by the last choice into 'none'.
  ASSERT_TRUE(lua.RunString("InteractUtility.CreateEquipList({}, function(p) piece = p and "
                            "p.Name or 'none' end, true)",
                            "test")
                  .IsOk());
  Step(2);
  PressChoose(0);
  EXPECT_EQ(lua.GetGlobalJson("piece"), "\"none\"");
}

}  // namespace
}  // namespace tolvarin::test
