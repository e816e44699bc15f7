#include "game/ui/mix/MixWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/ui/UiQuery.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/items/InventoryMgr.h"
#include "game/session/GameMgr.h"
#include "tests/game/ui/UiTestSupport.h"
#include "tests/support/BareSession.h"
#include "tests/support/TestSupport.h"

namespace tolvarin {
namespace {

ItemBase Item(int id, const std::string& name) {
  ItemBase item;
  item.Id = id;
  item.Name = name;
  return item;
}

// The window manager with a running game of four items and one cooking recipe of three
// materials, read from a content folder of its own.
class MixWindowTest : public test::UiFixture {
 protected:
  void SetUp() override {
    MessageHelper::Reset();
    std::filesystem::create_directories(content.Path() / "Data");
    std::ofstream(content.Path() / "Data" / "Cook.json")
        << R"([{"Name": "食谱：槐花饼", "Data": [{"Key": "鸡蛋", "Value": 1},)"
        << R"( {"Key": "面粉", "Value": 1}, {"Key": "槐树花", "Value": 2}]}])";
    engine::Resources::SetContentFolder(content.Path());
    GameMgr::InData().Items = {Item(1, "鸡蛋"), Item(2, "面粉"), Item(3, "槐树花"),
                               Item(4, "槐花饼"), Item(5, "食谱：槐花饼")};
    CompanionData player;
    player.Npc.Name = "林青";
    GameMgr::RtData().Companion.push_back(player);
    GameMgr::RtData().Cooks = {"食谱：槐花饼"};
    UiFixture::SetUp();
  }
  void TearDown() override {
    UiFixture::TearDown();
    engine::Resources::SetContentFolder({});
    MessageHelper::Reset();
  }

  static void GiveMaterials() {
    InventoryMgr::AddItem("鸡蛋", 1, false);
    InventoryMgr::AddItem("面粉", 1, false);
    InventoryMgr::AddItem("槐树花", 2, false);
  }
  static int Held(const std::string& name) { return InventoryMgr::GetItemNum(name); }
  void Press(const std::string& text) {
    engine::ui::Button* button = engine::ui::FindButtonByText(app.Root(), text);
    ASSERT_NE(button, nullptr) << "no button " << text;
    ClickCentre(*button);
  }
  MixWindow* OpenCook() {
    auto* window = dynamic_cast<MixWindow*>(UIMgr::OpenWnd(CookWindow::WndName));
    Step();
    return window;
  }
  static bool Said(const std::string& text) {
    for (const auto& line : MessageHelper::PendingInfo()) {
      if (line.Text == text) return true;
    }
    return false;
  }

  test::TempFolder content;
  test::BareSession game;
};

TEST_F(MixWindowTest, MaterialsShowTheirCountsInRedUntilThePlayerHasEnough) {
  MixWindow* window = OpenCook();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->RecipeTexts(), std::vector<std::string>{"食谱：槐花饼"});
  Press("食谱：槐花饼");
  EXPECT_EQ(window->MaterialTexts(), (std::vector<std::string>{"鸡蛋 ×1", "面粉 ×1", "槐树花 ×2"}));
  EXPECT_EQ(window->MaterialShort(), (std::vector<bool>{true, true, true}));
  InventoryMgr::AddItem("面粉", 1, false);
  InventoryMgr::AddItem("槐树花", 1, false);
  Press("食谱：槐花饼");
  EXPECT_EQ(window->MaterialShort(), (std::vector<bool>{true, false, true}));
  // Crafting short of a material takes nothing.
  Press("烹饪");
  EXPECT_FALSE(window->IsCrafting());
  EXPECT_EQ(Held("面粉"), 1);
  EXPECT_TRUE(Said(InventoryMgr::GetItem("鸡蛋")->ColorName() + "数量不足！"));
}

// While the sequence runs, 关闭, Esc and the craft button are all refused; the run goes on to
// its product and only then does the window close.
TEST_F(MixWindowTest, ClosingMidwayIsRefusedAndTheRunFinishes) {
  GiveMaterials();
  MixWindow* window = OpenCook();
  ASSERT_NE(window, nullptr);
  Press("食谱：槐花饼");
  Press("烹饪");
  ASSERT_TRUE(window->IsCrafting());
  Step(8);  // 0.14 s: the first material is gone, the pot is tilted
  EXPECT_EQ(Held("鸡蛋"), 0);
  EXPECT_EQ(Held("面粉"), 1);
  EXPECT_NE(window->PotRotation(), 0.0f);

  MessageHelper::Reset();
  Press("关闭");
  EXPECT_TRUE(window->isOpen());
  EXPECT_TRUE(Said(MixWindow::BusyText));
  PressEscape();
  Step(2);
  EXPECT_TRUE(window->isOpen()) << "Esc is refused too";
  EXPECT_TRUE(window->IsCrafting());
  // A second press of the craft button starts nothing and takes nothing.
  InventoryMgr::AddItem("鸡蛋", 1, false);
  Press("烹饪");
  EXPECT_EQ(Held("鸡蛋"), 1);

  for (int i = 0; i < 64 * 2 && window->IsCrafting(); ++i)
    Step();
  EXPECT_FALSE(window->IsCrafting());
  EXPECT_EQ(Held("槐花饼"), 1);
  EXPECT_EQ(Held("面粉") + Held("槐树花"), 0);
  EXPECT_EQ(window->PotRotation(), 0.0f);
  Press("关闭");
  Step(2);
  EXPECT_FALSE(window->isOpen());
}

// A program close is never refused: the rest of the run is carried out at once.
TEST_F(MixWindowTest, AProgramCloseMidwayStillGivesTheProduct) {
  GiveMaterials();
  MixWindow* window = OpenCook();
  ASSERT_NE(window, nullptr);
  Press("食谱：槐花饼");
  Press("烹饪");
  Step(4);
  ASSERT_TRUE(window->IsCrafting());
  window->Close();
  Step(2);
  EXPECT_FALSE(window->isOpen());
  EXPECT_FALSE(window->IsCrafting());
  EXPECT_EQ(Held("槐花饼"), 1);
  EXPECT_EQ(Held("鸡蛋") + Held("面粉") + Held("槐树花"), 0);
}

}  // namespace
}  // namespace tolvarin
