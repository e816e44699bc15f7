/*
 * Tests which entry cards a place shows at a given hour and how the cards look, move and react to
 * clicks. The window rules are first tested through IsEntryVisible alone. The other tests give the
 * main screen a small world with UseWorld, change the hour or place through WorldMgr or a click,
 * run frames with Step and read the card pool. The pool keeps cards that are not in use, so the
 * active state decides what counts as shown. Eight steps make 0.125 s, so the growth and lift
 * checks depend on the number of frames run.
 */
#include "game/ui/scene/UIScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"
#include "game/ui/UIMgr.h"
#include "game/ui/dialogue/InteractWindow.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/scene/EntryVisibility.h"
#include "game/ui/scene/UISceneGrid.h"
#include "game/world/SceneObjectData.h"
#include "tests/game/ui/main/MainScreenFixture.h"

namespace tolvarin::test {
namespace {

// One row of the window table: ShowTime goes into an entry unchanged, Hour is the hour asked
// about, and Visible is the expected answer.
struct WindowCase {
  std::vector<int> ShowTime;
  int Hour;
  bool Visible;
};

class EntryVisibilityTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(EntryVisibilityTest, DailyWindowDecides) {
  const WindowCase& c = GetParam();
  // The order of the two numbers picks the rule. {8, 18} rises, so 18 itself is already closed;
  // {20, 6} falls, so 6 is still open and 7 is the first closed hour.
  EXPECT_EQ(IsEntryVisible(Entry("摊位", SceneGridType::Object, c.ShowTime), c.Hour), c.Visible);
}

// Both ends are listed with their neighbours, so a comparison that slips between "less" and "less
// or equal" fails a row.
INSTANTIATE_TEST_SUITE_P(Boundaries, EntryVisibilityTest,
                         ::testing::Values(
                             // Forward window: both ends excluded.
                             WindowCase{{8, 18}, 8, false}, WindowCase{{8, 18}, 9, true},
                             WindowCase{{8, 18}, 17, true}, WindowCase{{8, 18}, 18, false},
                             WindowCase{{8, 18}, 3, false},
                             // Over midnight: both ends included.
                             WindowCase{{20, 6}, 20, true}, WindowCase{{20, 6}, 23, true},
                             WindowCase{{20, 6}, 0, true}, WindowCase{{20, 6}, 6, true},
                             WindowCase{{20, 6}, 7, false}, WindowCase{{20, 6}, 19, false},
                             // One hour only.
                             WindowCase{{12, 12}, 12, true}, WindowCase{{12, 12}, 11, false},
                             WindowCase{{12, 12}, 13, false},
                             // No window: always.
                             WindowCase{{}, 0, true}, WindowCase{{}, 23, true},
                             // A window with one number is a content error: hidden.
                             WindowCase{{12}, 12, false}));

TEST(EntryVisibility, HiddenEntryStaysHiddenInsideItsWindow) {
  SceneGridData e = Entry("夜宵摊", SceneGridType::Object, {20, 6});
  e.Show = false;
  // Hour 22 lies inside {20, 6}, so Show alone is what hides the entry here.
  EXPECT_FALSE(IsEntryVisible(e, 22));
  // Without a window an entry is visible at any hour, so this second check proves that Show is not
  // just one more condition of the window.
  e.ShowTime.clear();
  EXPECT_FALSE(IsEntryVisible(e, 22));
}

// Reads the scene view that belongs to the running main screen, so the tests see what the game
// itself has filled in, not a view built by hand.
class UISceneTest : public MainScreenFixture {
 protected:
  UIScene& View() { return Main().Scene(); }

  // The names of the entry buttons shown, in pool order.
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (int i = 0; i < View().PoolSize(); ++i) {
      const UISceneGrid& grid = View().PoolAt(i);
      // Cards left over from a fuller scene stay in the pool inactive, so without this test their
      // old names could be reported as shown.
      if (grid.ActiveSelf()) names.push_back(grid.NameButton().PlainText());
    }
    return names;
  }
};

TEST_F(UISceneTest, ShowsTheSceneItIsInWithItsText) {
  // Without the creation window the new game begins in the first place of the world.
  EXPECT_EQ(View().thisScene, GameMgr::RtData().SceneName);
  EXPECT_EQ(View().SceneNameText().Text(), GameMgr::RtData().SceneName);

  // The second argument of UseWorld names the place the player stands in. 宿舍 is both an entry of
  // 校园 and a place of its own.
  UseWorld({Scene("校园", {Entry("宿舍"), Entry("林小雨", SceneGridType::Npc)}, "绿树成荫。"),
            Scene("宿舍")},
           "校园");
  EXPECT_EQ(View().thisScene, "校园");
  EXPECT_EQ(View().SceneNameText().Text(), "校园");
  EXPECT_EQ(View().DescriptionText().Text(), "绿树成荫。");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"宿舍", "林小雨"}));
  // usedIndex is the number of cards in use, here one for each of the two entries, not the index
  // of the last card.
  EXPECT_EQ(View().usedIndex, 2);
}

TEST_F(UISceneTest, ViewAppliesTheDailyWindowsAtTheHourOfTheSceneChange) {
  // At 8 the window {8, 18} has not opened, {20, 6} has closed and {12, 12} is not reached, which
  // leaves the entry without a window.
  GameMgr::RtData().Time.Set(2, 8);
  UseWorld({Scene("街口", {Entry("早点铺", SceneGridType::Object, {8, 18}),
                           Entry("夜市", SceneGridType::Location, {20, 6}),
                           Entry("钟楼", SceneGridType::Object, {12, 12}),
                           Entry("路灯", SceneGridType::Object)})},
           "街口");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"路灯"}));

  GameMgr::RtData().Time.Set(2, 12);
  // Switching to the place the player is already in fills the view again at the new hour. With the
  // last argument false no hour passes: 钟楼, open at 12 alone, is still shown.
  WorldMgr::SwitchScene("街口", false, false);
  Step();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"早点铺", "钟楼", "路灯"}));

  // Hour 6 is the last hour of {20, 6}, so the night market shows while the two daytime windows
  // are shut.
  GameMgr::RtData().Time.Set(2, 6);
  WorldMgr::SwitchScene("街口", false, false);
  Step();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"夜市", "路灯"}));
}

TEST_F(UISceneTest, PassingHoursShowWhatTheNewHourHas) {
  GameMgr::RtData().Time.Set(0, 8);
  UseWorld({Scene("食堂", {Entry("打饭窗口", SceneGridType::Object, {8, 18})})}, "食堂");
  EXPECT_TRUE(Shown().empty());

  // The start of a forward window is excluded, so the step from 8 to 9 is the first that shows the
  // entry.
  WorldMgr::AddHour(1);
  Step();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"打饭窗口"}));

  // An hour that changes nothing shown leaves the cards alone (no regrowth).
  const UISceneGrid& card = View().PoolAt(0);
  // Thirty frames are more than the growth needs, so the card is at full size before the next hour
  // passes.
  Step(30);
  WorldMgr::AddHour(1);
  // No frame runs between the hour and this check. A growth started again would put the scale back
  // to its small start at once and be caught here.
  EXPECT_FLOAT_EQ(card.Content().ScaleX, 1.0f);
}

TEST_F(UISceneTest, AWalkShowsThePlaceAtTheHourOfArrival) {
  // Arriving at 3时 after an hour's walk: the night market open until 2时 is gone.
  GameMgr::RtData().Time.Set(0, 2);
  UseWorld({Scene("街口", {Entry("夜市")}),
            Scene("夜市", {Entry("小吃摊", SceneGridType::Object, {20, 2}), Entry("路灯")})},
           "街口");
  // The last argument makes this a walk that costs an hour, from 2 to 3. The window {20, 2} still
  // includes 2, so a view filled at the hour of departure would wrongly list 小吃摊.
  WorldMgr::SwitchScene("夜市", false, true);
  Step();
  EXPECT_EQ(WorldMgr::Time().Hour, 3);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"路灯"}));
}

TEST_F(UISceneTest, PoolGrowsForFourteenEntriesAndNeverShrinks) {
  std::vector<SceneGridData> many;
  std::vector<std::string> names;
  for (int i = 0; i < 14; ++i) {
    names.push_back("学生" + std::to_string(i + 1));
    many.push_back(Entry(names.back(), SceneGridType::Npc));
  }
  // Taken before the large scene is loaded, so that the 14 cards afterwards are known to come from
  // growth.
  EXPECT_EQ(View().PoolSize(), UIScene::InitialPoolSize);
  UseWorld(
      {Scene("操场", many), Scene("小路", {Entry("操场"), Entry("长椅", SceneGridType::Object)})},
      "操场");
  EXPECT_EQ(View().PoolSize(), 14);
  EXPECT_EQ(Shown(), names);
  // Every one of them is on screen, not only in the tree.
  for (const std::string& name : names)
    EXPECT_NE(engine::ui::FindButtonByText(app->Root(), name), nullptr) << name;

  // The smaller scene uses two cards and leaves twelve inactive. They are kept for a later scene,
  // which is why the pool size and usedIndex differ from here on.
  WorldMgr::SwitchScene("小路", false, false);
  Step();
  EXPECT_EQ(View().PoolSize(), 14);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"操场", "长椅"}));
  EXPECT_EQ(View().usedIndex, 2);
}

TEST_F(UISceneTest, EntriesGrowFromSeventyPercentOverAQuarterSecond) {
  UseWorld({Scene("湖边", {Entry("垂钓点", SceneGridType::Object)})}, "湖边");
  // The reference is held across the scene change below, which relies on the pool using the same
  // card again.
  engine::Node& content = View().PoolAt(0).Content();
  EXPECT_LT(content.ScaleX, 0.8f);
  EXPECT_GE(content.ScaleX, UISceneGrid::GrowFrom);
  // The middle of a growth from 0.7 to 1 is 0.85, so the bounds 0.8 and 0.95 leave room for an
  // uneven curve.
  Step(8);  // 0.125 s: about half way
  EXPECT_GT(content.ScaleX, 0.8f);
  EXPECT_LT(content.ScaleX, 0.95f);

  // Shown again mid-growth: the running growth ends first, then a new one starts small.
  WorldMgr::SwitchScene("湖边", false, false);
  // Checked before a frame runs, so the new growth has to set its small start right away.
  EXPECT_FLOAT_EQ(content.ScaleX, UISceneGrid::GrowFrom);
  // A quarter of a second is 16 frames at this step; the 17th makes sure that the end has been
  // passed.
  Step(17);
  EXPECT_FLOAT_EQ(content.ScaleX, 1.0f);
  EXPECT_FLOAT_EQ(content.ScaleY, 1.0f);
}

TEST_F(UISceneTest, EntriesCarryThePictureOfTheirKind) {
  SceneObjectData bed;
  // The entry below has the same name and gives no quality itself, so RARE can reach the card only
  // by looking up this object.
  bed.Name = "雕花木床";
  bed.Quality = ObjectQuality::RARE;
  GameMgr::InData().SceneGrids.push_back(bed);
  UseWorld({Scene("宿舍", {Entry("阳台"), Entry("雕花木床", SceneGridType::Object),
                           Entry("周铁山", SceneGridType::Npc)}),
            Scene("阳台")},
           "宿舍");
  const IconView& place = View().PoolAt(0).Picture();
  const IconView& object = View().PoolAt(1).Picture();
  const IconView& person = View().PoolAt(2).Picture();
  EXPECT_EQ(place.Kind(), IconKind::Scene);
  EXPECT_EQ(place.ThingName(), "阳台");
  EXPECT_EQ(object.Kind(), IconKind::Object);
  EXPECT_EQ(object.Quality(), static_cast<int>(ObjectQuality::RARE));
  EXPECT_EQ(person.Kind(), IconKind::Person);
  EXPECT_EQ(person.ThingName(), "周铁山");
}

TEST_F(UISceneTest, PlaceClickWalksThereAndBackButtonReturns) {
  // The maximum is set first so that 40 lies within it. Each walk below then costs one point and
  // one hour: 40 to 39 at 11, and 39 to 38 at 12.
  Player().MaxTp = 100;
  Player().SetTp(40);
  GameMgr::RtData().Time.Set(1, 10);
  UseWorld(
      {Scene("校园", {Entry("图书馆")}), Scene("图书馆", {Entry("书架", SceneGridType::Object)})},
      "校园");
  EXPECT_FALSE(View().BackButton().ActiveInHierarchy()) << "a root scene has nowhere to go back";

  Click(View().PoolAt(0).NameButton());
  EXPECT_EQ(GameMgr::RtData().SceneName, "图书馆");
  EXPECT_EQ(WorldMgr::Time().Hour, 11);
  EXPECT_FLOAT_EQ(Player().GetTp(), 39.0f);
  EXPECT_EQ(View().SceneNameText().Text(), "图书馆");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"书架"}));
  ASSERT_TRUE(View().BackButton().ActiveInHierarchy());

  // Going back is a walk like any other and costs the same as the way there.
  Click(View().BackButton());
  EXPECT_EQ(GameMgr::RtData().SceneName, "校园");
  EXPECT_EQ(WorldMgr::Time().Hour, 12);
  EXPECT_FLOAT_EQ(Player().GetTp(), 38.0f);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"图书馆"}));
}

TEST_F(UISceneTest, ClickOnTheCardOutsideTheNameAlsoCounts) {
  UseWorld({Scene("校园", {Entry("食堂")}), Scene("食堂")}, "校园");
  // The click lands on the picture and not on the name button, so the card as a whole has to take
  // it.
  Click(View().PoolAt(0).Picture());
  EXPECT_EQ(GameMgr::RtData().SceneName, "食堂");
}

TEST_F(UISceneTest, PeopleAndObjectsOpenTheInteractionWindow) {
  GameMgr::RtData().Time.Set(1, 10);
  UseWorld(
      {Scene("宿舍", {Entry("周铁山", SceneGridType::Npc), Entry("床", SceneGridType::Object)})},
      "宿舍");
  // Both kinds go through the same checks, and the unchanged place and hour show that opening the
  // window is not a walk.
  for (int i : {0, 1}) {
    const std::string name = View().PoolAt(i).NameButton().PlainText();
    Click(View().PoolAt(i).NameButton());
    auto* window = UIMgr::GetWnd<InteractWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->Entry().Name, name);
    EXPECT_EQ(GameMgr::RtData().SceneName, "宿舍");
    EXPECT_EQ(WorldMgr::Time().Hour, 10);
    // Closed before the next round, so that the second entry has to open the window again and
    // cannot pass on the first one's.
    window->Close();
    Step(2);
  }
}

TEST_F(UISceneTest, LockedOrMissingPlacesLeaveTheViewAsItWas) {
  SceneData locked = Scene("天台");
  locked.Unlocked = false;
  // 天台 exists but is locked, while 不存在的地方 is no place of this world. Both still get a card,
  // because showing an entry does not depend on where it leads.
  UseWorld({Scene("楼道", {Entry("天台"), Entry("不存在的地方")}), locked}, "楼道");
  Click(View().PoolAt(0).NameButton());
  Click(View().PoolAt(1).NameButton());
  EXPECT_EQ(GameMgr::RtData().SceneName, "楼道");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"天台", "不存在的地方"}));
  ASSERT_FALSE(MessageHelper::PendingInfo().empty());
  // The locked place was clicked first, so its message is at the front of the queue.
  EXPECT_EQ(MessageHelper::PendingInfo().front().Text, "该场景还未解锁！");
}

}  // namespace
}  // namespace tolvarin::test

namespace tolvarin::test {
namespace {

class UISceneCardTest : public MainScreenFixture {
 protected:
  UIScene& View() { return Main().Scene(); }
};

TEST_F(UISceneCardTest, APlaceNotOpenYetShowsALockAndAnOpenOneDoesNot) {
  // The entry in 教学楼 carries just a name. Whether the place is open is stored in its own
  // SceneData, so the card must look there for the lock.
  SceneData locked = Scene("天台");
  locked.Unlocked = false;
  UseWorld({Scene("教学楼", {Entry("天台"), Entry("教室")}), locked, Scene("教室")}, "教学楼");
  EXPECT_TRUE(View().PoolAt(0).LockBadge().ActiveSelf());
  EXPECT_FALSE(View().PoolAt(1).LockBadge().ActiveSelf());
}

TEST_F(UISceneCardTest, ACardLiftsUnderThePointerAndSettlesWhenItLeaves) {
  UseWorld({Scene("校园", {Entry("宿舍")}), Scene("宿舍")}, "校园");
  Step(30);  // grown
  const UISceneGrid& card = View().PoolAt(0);
  // The rectangle is taken once the card has its full size, so its centre is that of the card at
  // rest.
  const engine::ui::Rect r = engine::ui::CanvasRect(card);
  ui->GetInput().PointerMove(r.CentreX(), r.CentreY());
  Step(20);
  EXPECT_FLOAT_EQ(card.Lift(), UISceneGrid::LiftHeight);
  // This point lies away from the card, so the pointer leaves it and the lift has to run back to
  // zero.
  ui->GetInput().PointerMove(-1250.0f, -700.0f);
  Step(20);
  EXPECT_FLOAT_EQ(card.Lift(), 0.0f);
}

}  // namespace
}  // namespace tolvarin::test
