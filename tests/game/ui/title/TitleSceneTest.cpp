/*
 * Walks through the title scene and the character creation that opens when the main scene starts.
 * On the title it covers the version, the about text, the load list and the Esc key. In the
 * creation it moves the portrait carousel by steps, free scrolling and arrow keys, then confirms
 * and reads the choice back from GameMgr::RtData. Which opening follows depends on the skip
 * toggle, seen through a recording conversation starter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "game/base/ConversationStarter.h"
#include "game/base/MessageHelper.h"
#include "game/session/GameMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/ConfirmWindow.h"
#include "game/ui/save/SaveGrid.h"
#include "game/ui/save/SaveWindow.h"
#include "game/ui/title/CarouselKeys.h"
#include "game/ui/title/StartChooseWindow.h"
#include "game/ui/title/UIStartScene.h"
#include "tests/game/ui/MainSceneSupport.h"

namespace tolvarin::test {
namespace {

class TitleSceneTest : public MainSceneFixture {
 protected:
  // Set in the constructor, before SetUp runs. The tests need the creation window left open so
  // that they can answer it themselves.
  TitleSceneTest() { answerCreation = false; }
  // Returns null if the scene holds no such node. The step gives the new scene one frame before
  // the test looks at it.
  UIStartScene* LoadTitle() {
    EXPECT_TRUE(app->LoadSceneNow(std::string(kTitleScene)).IsOk());
    Step();
    return dynamic_cast<UIStartScene*>(app->Root().FindDeep("UIStartScene"));
  }
  // Gives null for a closed window as well as a missing one, so comparing with nullptr tests for
  // closed.
  StartChooseWindow* Creation() {
    auto* window = dynamic_cast<StartChooseWindow*>(UIMgr::GetWnd(StartChooseWindow::WndName));
    return window && window->isOpen() ? window : nullptr;
  }
};

// Reports success but runs nothing, so whatever an opening conversation would do to the game does
// not happen in these tests.
struct RecordingStarter : ConversationStarter {
  std::vector<std::string> started;
  bool StartConversation(const std::string& name) override {
    started.push_back(name);
    return true;
  }
};

TEST_F(TitleSceneTest, TitleShowsTheVersionAndStartsANewGame) {
  UIStartScene* title = LoadTitle();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->VersionText(), "版本:0.11");
  EXPECT_TRUE(Showing("开始游戏"));
  EXPECT_TRUE(Showing("读取存档"));
  // The title runs without a game manager; it is the new game that brings one in with the main
  // scene.
  EXPECT_EQ(GameMgr::Instance, nullptr);
  title->NewGame();
  StepUntilStarted();
  EXPECT_EQ(app->ActiveSceneName(), "Main");
  EXPECT_NE(Creation(), nullptr);
}

TEST_F(TitleSceneTest, AboutFadesInAndAClickDismissesIt) {
  UIStartScene* title = LoadTitle();
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->AboutShown());
  title->About();
  EXPECT_TRUE(title->AboutShown());
  // The fade runs from 0.4 to 1 in half a second, so half way it stands at 0.4 + 0.6 / 2 = 0.7.
  EXPECT_FLOAT_EQ(title->AboutOpacity(), 0.4f);
  Step(16);  // a quarter of a second: half way
  EXPECT_NEAR(title->AboutOpacity(), 0.7f, 0.02f);
  Step(32);
  EXPECT_FLOAT_EQ(title->AboutOpacity(), 1.0f);
  // Asked again, it starts over from 0.4.
  title->About();
  EXPECT_FLOAT_EQ(title->AboutOpacity(), 0.4f);
  // Closing works in the middle of the restarted fade too.
  title->CloseAbout();
  EXPECT_FALSE(title->AboutShown());
}

TEST_F(TitleSceneTest, LoadOpensTheLoadOnlyList) {
  UIStartScene* title = LoadTitle();
  ASSERT_NE(title, nullptr);
  SaveWindow* list = title->LoadGame();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->onlyLoad);
  EXPECT_EQ(list->Grids().size(), 12u);
  for (auto* grid : list->Grids())
    EXPECT_FALSE(grid->isSave);
}

TEST_F(TitleSceneTest, ConfirmWithoutScrollingTakesTheFirstPortraitAndEntersTheWorld) {
  LoadMain();
  StepUntilStarted();
  StartChooseWindow* creation = Creation();
  ASSERT_NE(creation, nullptr);
  EXPECT_EQ(creation->currentSelect, 0);
  // Two empty entries (-1) pad each end, so portrait 0 is entry 2. At offset 0 the entry in the
  // centre is therefore index 2, and the factors below are read at 2 and 3.
  const std::vector<int> expected = {-1, -1, 0, 1, 2, 3, 4, 5, 6, -1, -1};
  EXPECT_EQ(creation->companionList, expected);
  Step(4);
  EXPECT_EQ(creation->currentSelect, 0);
  // The centred entry is whole, its neighbours faded to the floor.
  const std::vector<float> f = creation->EntryFactors();
  EXPECT_FLOAT_EQ(f[2], 1.0f);
  EXPECT_FLOAT_EQ(f[3], 0.6f);
  // A value other than the expected 0, so that the 0 read afterwards must have been written by
  // Confirm.
  GameMgr::RtData().PlayerId = 5;
  creation->Confirm();
  Step(2);
  EXPECT_EQ(GameMgr::RtData().PlayerId, 0);
  // No starter is installed here, and a filled scene name shows that the player has entered the
  // world.
  EXPECT_FALSE(GameMgr::RtData().SceneName.empty());
  EXPECT_EQ(Creation(), nullptr);
}

TEST_F(TitleSceneTest, TheCarouselSnapsToAPortrait) {
  LoadMain();
  StepUntilStarted();
  StartChooseWindow* creation = Creation();
  ASSERT_NE(creation, nullptr);
  Step();
  creation->Step(1);
  creation->Step(1);
  Step(2);
  EXPECT_EQ(creation->currentSelect, 2);
  // Left between two portraits, it settles on the nearer one.
  engine::ui::ScrollView* view = creation->Carousel();
  // 4.3 entry widths lies nearer to 4 than to 5, so the view slides back to 4.0 and selects
  // portrait 4.
  view->SetOffset(StartChooseWindow::EntryWidth * 4.3f, 0.0f);
  Step(64);
  EXPECT_FLOAT_EQ(view->OffsetX(), StartChooseWindow::EntryWidth * 4.0f);
  EXPECT_EQ(creation->currentSelect, 4);
  // Never past the last portrait.
  for (int i = 0; i < 10; ++i)
    creation->Step(1);
  Step(2);
  // Ten more steps from 4 would reach 14; the selection is held at 6, the last portrait.
  EXPECT_EQ(creation->currentSelect, 6);
  creation->Confirm();
  EXPECT_EQ(GameMgr::RtData().PlayerId, 6);
}

TEST_F(TitleSceneTest, SkipOnThenOffLeavesTheFullOpening) {
  RecordingStarter starter;
  // With the recorder in place, the name of the opening that Confirm asks for can be read
  // afterwards.
  ConversationStarter::Install(starter);
  LoadMain();
  StepUntilStarted();
  StartChooseWindow* creation = Creation();
  ASSERT_NE(creation, nullptr);
  EXPECT_FALSE(GameMgr::Instance->SkipStart);
  // Switched on through the toggle, not by writing SkipStart, so the link between the two is
  // tested as well.
  creation->SkipToggle()->SetIsOn(true);
  EXPECT_TRUE(GameMgr::Instance->SkipStart);
  creation->SkipToggle()->SetIsOn(false);
  EXPECT_FALSE(GameMgr::Instance->SkipStart);
  creation->Confirm();
  // Exactly one opening is asked for, and it is the full one, since the toggle ended up off.
  EXPECT_EQ(starter.started, std::vector<std::string>{"游戏开始"});
  ConversationStarter::Remove(starter);
}

TEST_F(TitleSceneTest, SkipStartsTheShortOpening) {
  RecordingStarter starter;
  ConversationStarter::Install(starter);
  LoadMain();
  StepUntilStarted();
  StartChooseWindow* creation = Creation();
  ASSERT_NE(creation, nullptr);
  creation->SkipToggle()->SetIsOn(true);
  creation->Confirm();
  EXPECT_EQ(starter.started, std::vector<std::string>{"游戏开始简略"});
  // The opening takes the player in; the creation did not switch the scene itself.
  EXPECT_TRUE(GameMgr::RtData().SceneName.empty());
  ConversationStarter::Remove(starter);
}

TEST_F(TitleSceneTest, VersionAndAboutComeFromTheContentAndEscDismissesTheAbout) {
  UIStartScene* title = LoadTitle();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->AboutTextShown(), "测试内容的关于文字。");
  title->About();
  ASSERT_TRUE(title->AboutShown());
  // CloseTopmost returns whether it found something to close, which is how the caller knows if Esc
  // was used.
  EXPECT_TRUE(UIMgr::CloseTopmost());
  EXPECT_FALSE(title->AboutShown());
  // With nothing to dismiss Esc is left alone.
  EXPECT_FALSE(UIMgr::CloseTopmost());
  // The load list over the title goes with Esc too.
  ASSERT_NE(title->LoadGame(), nullptr);
  EXPECT_TRUE(UIMgr::CloseTopmost());
  // The list is looked up only after a frame, when it must be gone from the layer and not merely
  // closed.
  Step();
  EXPECT_EQ(UIMgr::NormalTrans()->Find(SaveWindow::TemplateName), nullptr);

  // Another number in the content is shown as it stands.
  TempFolder content;
  std::filesystem::create_directories(content.Path() / "Data");
  ASSERT_TRUE(engine::Files::WriteTextAtomic(content.Path() / "Data" / "GameInfo.json",
                                             R"({"Version": 0.2, "About": "别的关于"})", false));
  engine::Resources::SetContentFolder(content.Path());
  // The content is read when the title loads, so the scene has to be loaded again after the folder
  // changes.
  title = LoadTitle();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->VersionText(), "版本:0.2");
  EXPECT_EQ(title->AboutTextShown(), "别的关于");
  EXPECT_FLOAT_EQ(GameMgr::Version, 0.2f);
  // Version is static and outlives the scene, so it is put back for the tests that run later in
  // the same process.
  GameMgr::Version = 0.11f;
}

TEST_F(TitleSceneTest, ArrowKeysMoveTheCarouselUnlessADialogStandsOverIt) {
  LoadMain();
  StepUntilStarted();
  StartChooseWindow* creation = Creation();
  ASSERT_NE(creation, nullptr);
  Step();
  // The return value tells whether the carousel took the key. Two to the right and one to the left
  // end on portrait 1, and Up is not taken.
  EXPECT_TRUE(StepCarouselByKey(engine::ui::KeyEvent{"Right"}));
  EXPECT_TRUE(StepCarouselByKey(engine::ui::KeyEvent{"Right"}));
  EXPECT_TRUE(StepCarouselByKey(engine::ui::KeyEvent{"Left"}));
  EXPECT_FALSE(StepCarouselByKey(engine::ui::KeyEvent{"Up"}));
  Step(2);
  EXPECT_EQ(creation->currentSelect, 1);
  MessageHelper::ShowConfirm("要离开吗？", [] {});
  Step();
  // The creation is still open, but the dialog over it keeps the arrow keys away, so the selection
  // stays at 1.
  EXPECT_FALSE(StepCarouselByKey(engine::ui::KeyEvent{"Right"}));
  Step(2);
  EXPECT_EQ(creation->currentSelect, 1);
  UIMgr::GetWnd<ConfirmWindow>()->Cancel();
  // Gives the cancelled dialog time to go away before the choice is confirmed.
  Step(30);
  creation->Confirm();
  EXPECT_FALSE(StepCarouselByKey(engine::ui::KeyEvent{"Right"})) << "closed, it takes no keys";
  EXPECT_EQ(GameMgr::RtData().PlayerId, 1);
}

}  // namespace
}  // namespace tolvarin::test
