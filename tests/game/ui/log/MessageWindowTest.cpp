/*
 * Opens the message window over hand-made save data and reads back the rows it builds. AddSender
 * writes one conversation per sender into the running game data, and Rows collects the row texts
 * from the window's list. Records are written before the window is opened, because opening is what
 * builds the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/ui/UiQuery.h"
#include "game/session/GameMgr.h"
#include "game/ui/log/MessageGrid.h"
#include "game/ui/log/MessageWindow.h"
#include "tests/game/ui/widgets/GameWidgetSupport.h"

namespace tolvarin::test {
namespace {

class MessageWindowTest : public GameWidgetFixture {
 protected:
  void SetUp() override {
    GameWidgetFixture::SetUp();
    SetPlayer(0.0f, 0.0f, 0.0f);
    GameData& rt = GameMgr::RtData();
    // These are the people a sender can be matched with; a sender outside the two falls back to
    // the bare sender name.
    for (const char* name : {"崔雪儿", "王大锤"}) {
      NpcData npc;
      npc.Name = name;
      rt.Npcs.push_back(npc);
    }
  }
  void AddSender(const std::string& sender) {
    MessageData data;
    data.DataList.push_back(MessageGridData{true, sender, "在吗？", {}});
    GameMgr::RtData().Messages.Set(sender, data);
  }
  std::vector<std::string> Rows(MessageWindow& window) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < window.List().ChildCount(); ++i) {
      // Children of the list that are not message rows are passed over.
      if (auto* grid = dynamic_cast<MessageGrid*>(window.List().ChildAt(i)))
        rows.push_back(grid->Text());
    }
    return rows;
  }
};

TEST_F(MessageWindowTest, OneRowPerSenderInTheOrderOfTheSave) {
  // The senders go in against the order of the NPC list, so a window that followed that list would
  // fail here.
  AddSender("王大锤");
  AddSender("崔雪儿");
  auto* window = dynamic_cast<MessageWindow*>(UIMgr::OpenWnd(UIPanelEnum::MessageWindow));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Rows(*window), (std::vector<std::string>{"王大锤", "崔雪儿"}));

  // Reopened, the list is rebuilt from the state of that moment.
  window->Close();
  Step(2);
  // Removing the record before adding it again moves the sender to the end of the save, so the
  // expected order flips.
  GameMgr::RtData().Messages.Remove("王大锤");
  AddSender("王大锤");
  UIMgr::OpenWnd(UIPanelEnum::MessageWindow);
  EXPECT_EQ(Rows(*window), (std::vector<std::string>{"崔雪儿", "王大锤"}));
}

TEST_F(MessageWindowTest, AQuietLineStandsInForAnEmptyList) {
  UIMgr::OpenWnd(UIPanelEnum::MessageWindow);
  EXPECT_TRUE(engine::ui::FindVisibleNode(app.Root(), "Empty"));
  UIMgr::CloseWnd(UIPanelEnum::MessageWindow);
  Step(2);
  AddSender("崔雪儿");
  UIMgr::OpenWnd(UIPanelEnum::MessageWindow);
  EXPECT_FALSE(engine::ui::FindVisibleNode(app.Root(), "Empty"));
}

TEST_F(MessageWindowTest, ASenderWhoIsNobodyShowsTheSenderName) {
  AddSender("神秘人");
  // Cleared just before opening, so that the line found below comes from building this list.
  engine::Log::ClearRecent();
  auto* window = dynamic_cast<MessageWindow*>(UIMgr::OpenWnd(UIPanelEnum::MessageWindow));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Rows(*window), std::vector<std::string>{"神秘人"});
  EXPECT_TRUE(LoggedLineWith("神秘人"));
}

TEST_F(MessageWindowTest, PressingOrHoldingARowChangesNothing) {
  AddSender("崔雪儿");
  auto* window = dynamic_cast<MessageWindow*>(UIMgr::OpenWnd(UIPanelEnum::MessageWindow));
  ASSERT_NE(window, nullptr);
  Step(2);
  auto* row = dynamic_cast<MessageGrid*>(window->List().ChildAt(0));
  ASSERT_NE(row, nullptr);
  // Taken as a copy, so a change to the stored message would show in the comparison at the end.
  const std::string before = GameMgr::RtData().Messages.Find("崔雪儿")->DataList[0].Message;
  MoveOnto(*row);
  Press();
  // The row is held for a second, which covers a long press; the plain click follows after the
  // release.
  StepFor(1.0);
  Release();
  ClickCentre(*row);
  Step(2);
  EXPECT_TRUE(window->isOpen());
  EXPECT_EQ(Rows(*window), std::vector<std::string>{"崔雪儿"});
  EXPECT_EQ(GameMgr::RtData().Messages.Find("崔雪儿")->DataList[0].Message, before);
}

}  // namespace
}  // namespace tolvarin::test
