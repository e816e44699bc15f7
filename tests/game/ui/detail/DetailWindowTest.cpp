/*
 * Checks the detail window that MessageHelper::ShowDetailMessage opens with a text, an optional
 * title and optional pictures. The call is made from C++ or from a Lua script, a frame is stepped,
 * and the window is then fetched from UIMgr and read. One window serves all calls, so each call
 * has to replace what the one before it left. Without a screen the text goes to the log instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/script/LuaState.h"
#include "game/base/MessageHelper.h"
#include "game/ui/GameScenes.h"
#include "game/ui/UIMgr.h"
#include "game/ui/detail/DetailWindow.h"
#include "tests/game/ui/main/MainScreenFixture.h"

namespace tolvarin::test {
namespace {

class DetailWindowTest : public MainScreenFixture {
 protected:
  DetailWindow* Window() { return UIMgr::GetWnd<DetailWindow>(); }
};

TEST_F(DetailWindowTest, ShowDetailMessageOpensTheWindowWithTextTitleAndPictures) {
  MessageHelper::ShowDetailMessage("一张旧地图，上面画着山路。", "地图",
                                   {"Icons/Objects/地图", "Icons/Objects/山路"});
  Step();
  DetailWindow* w = Window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isOpen());
  EXPECT_EQ(w->Title(), "地图");
  EXPECT_EQ(w->Content(), "一张旧地图，上面画着山路。");
  EXPECT_TRUE(w->PictureAreaShown());
  EXPECT_EQ(w->ShownPictures(),
            (std::vector<std::string>{"Icons/Objects/地图", "Icons/Objects/山路"}));
  EXPECT_TRUE(Showing("一张旧地图"));
}

TEST_F(DetailWindowTest, EachCallReplacesTitlePicturesAndText) {
  struct Case {
    std::string title;
    std::vector<std::string> pictures;
    std::vector<std::string> shown;
  };
  std::vector<std::string> many;
  // Two more pictures than there are slots, so the surplus has to be cut off.
  for (int i = 0; i < DetailWindow::PictureSlots + 2; ++i)
    many.push_back("Icons/Objects/图" + std::to_string(i));
  const std::vector<std::string> firstSlots(many.begin(),
                                            many.begin() + DetailWindow::PictureSlots);
  const Case cases[] = {
      {"第一",
       {"Icons/Objects/甲", "Icons/Objects/乙", "Icons/Objects/丙"},
       {"Icons/Objects/甲", "Icons/Objects/乙", "Icons/Objects/丙"}},
      {"", {"Icons/Objects/丁"}, {"Icons/Objects/丁"}},  // no title clears the earlier one
      {"第三", {}, {}},
      {"第四", many, firstSlots},  // only the first slots' worth
  };
  // The order of the cases matters because they share one window: the empty title follows a filled
  // one, and the case without pictures follows one that had some, so leftovers would show.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    MessageHelper::ShowDetailMessage("内容" + c.title, c.title, c.pictures);
    Step();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->Title(), c.title);
    EXPECT_EQ(Window()->Content(), "内容" + c.title);
    // The picture area is hidden when there is nothing to put in it.
    EXPECT_EQ(Window()->PictureAreaShown(), !c.shown.empty());
    EXPECT_EQ(Window()->ShownPictures(), c.shown);
  }
}

TEST_F(DetailWindowTest, ScriptsOpenItWithPictures) {
  engine::LuaState lua;
  RegisterScriptBindings(lua);
  ASSERT_TRUE(lua.RunString(R"(
    MessageHelper.ShowDetailMessage("只有文字")
    MessageHelper.ShowDetailMessage("带图", "标题", {"Icons/Objects/甲"})
  )",
                            "test")
                  .IsOk());
  // Both calls fall in the same frame, and the later one decides what is shown.
  Step();
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->Title(), "标题");
  EXPECT_EQ(Window()->ShownPictures(), std::vector<std::string>{"Icons/Objects/甲"});
  // Arguments a script leaves out count as empty, so the title and picture from the call before
  // are cleared.
  ASSERT_TRUE(lua.RunString(R"(MessageHelper.ShowDetailMessage("只有文字"))", "test").IsOk());
  Step();
  EXPECT_EQ(Window()->Title(), "");
  EXPECT_FALSE(Window()->PictureAreaShown());
}

TEST(DetailWithoutScreen, GoesToTheLog) {
  // Empties the remembered log lines first, so a match can only come from the call below.
  engine::Log::ClearRecent();
  MessageHelper::ShowDetailMessage("无人可见", "标题");
  EXPECT_TRUE(LoggedLineWith("无人可见"));
}

}  // namespace
}  // namespace tolvarin::test
