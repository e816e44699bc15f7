/*
 * Checks the queries that tell what a player can read and press on the canvas: clickable buttons,
 * visible texts, and lookup by label or name. The tests build small scenes through the fixture,
 * then change one condition such as cover, opacity, clipping or activity and ask again. Widgets
 * added later are drawn over earlier ones, and the expected orders rest on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiQuery.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

using UiQueryTest = UiFixture;

// Reduces the clickable buttons to their labels, in the order the query gives them, so that a
// whole scene can be compared at once.
std::vector<std::string> Labels(Node& root) {
  std::vector<std::string> out;
  for (const ClickableButton& b : ClickableButtons(root))
    out.push_back(b.Label);
  return out;
}

TEST_F(UiQueryTest, CoveredButtonIsNotClickableNorClicked) {
  int clicks = 0;
  Button& ok = Place<Button>(Root(), -300, 0, 200, 80, "ok", "确定");
  ok.AddListener([&] { ++clicks; });
  Place<Button>(Root(), 300, 0, 200, 80, "cancel", "<color=red>取消</color>");
  EXPECT_EQ(Labels(Root()), (std::vector<std::string>{"确定", "取消"}));

  Node& popup = Root().Add<Node>("popup");
  // The panel spans x -500 to -100 and y -200 to 200, so it hides "ok" (-400 to -200) but not
  // "cancel" (200 to 400). "close" is added after the panel and lies on top of it.
  Image& panel = Place<Image>(popup, -300, 0, 400, 400, "panel");
  Place<Button>(popup, -300, -100, 200, 80, "close", "关闭");
  EXPECT_EQ(Labels(Root()), (std::vector<std::string>{"取消", "关闭"}));
  EXPECT_EQ(CoveringNode(Root(), ok), &panel);
  // The real click agrees with the query: the panel is in the way, so the count stays 0.
  ClickCentre(ok);
  EXPECT_EQ(clicks, 0);

  popup.SetActive(false);
  EXPECT_EQ(CoveringNode(Root(), ok), nullptr);
  ClickCentre(ok);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiQueryTest, ClickableSkipsHiddenDisabledAndClippedButtons) {
  Place<Button>(Root(), 0, 300, 100, 50, "faded", "透明").Opacity = 0;
  // A disabled button is not clickable, yet its text still counts as visible below; the one with
  // zero opacity gives neither.
  Place<Button>(Root(), 0, 200, 100, 50, "off", "禁用").Interactable = false;
  Place<Button>(Root(), 5000, 0, 100, 50, "away", "远处");
  ScrollView& view = Place<ScrollView>(Root(), 0, -200, 400, 200, "view");
  view.Content().Width = 400;
  view.Content().Height = 1000;
  Button& inView = view.Content().Add<Button>("in", "可见");
  // Anchors and pivot at the top left make Y = 0 the top of the content, so this button fills the
  // first 100 units of it.
  inView.AnchorMinX = inView.AnchorMaxX = 0;
  inView.AnchorMinY = inView.AnchorMaxY = 1;
  inView.PivotX = 0;
  inView.PivotY = 1;
  inView.Width = 400;
  inView.Height = 100;
  Button& below = view.Content().Add<Button>("below", "下方");
  below.AnchorMinX = below.AnchorMaxX = 0;
  below.AnchorMinY = below.AnchorMaxY = 1;
  below.PivotX = 0;
  below.PivotY = 1;
  below.Width = 400;
  below.Height = 100;
  // Lies 500 to 600 below the content's top, outside the 200 units the view shows at first.
  below.Y = -500;
  EXPECT_EQ(Labels(Root()), (std::vector<std::string>{"可见"}));
  EXPECT_EQ(VisibleTexts(Root()), (std::vector<std::string>{"禁用", "可见"}));
  // The view now shows 450 to 650 of the content: "below" comes in and "in" (0 to 100) is clipped
  // away.
  view.SetOffset(0, 450);
  EXPECT_EQ(Labels(Root()), (std::vector<std::string>{"下方"}));
}

TEST_F(UiQueryTest, VisibleTextsInDrawOrderWithoutTags) {
  Place<Label>(Root(), 0, 0, 300, 50, "title", "<b>标题</b>");
  // A tag the parser doesn't know stays in the visible text as written.
  Place<Label>(Root(), 0, -100, 300, 50, "hint", "<color=#B8412F>提示</color><unknown>");
  Place<Label>(Root(), 0, -200, 300, 50, "hidden", "看不见").SetActive(false);
  Place<Label>(Root(), 0, -300, 300, 50, "empty", "");
  InputField& field = Place<InputField>(Root(), 0, -400, 300, 50, "field");
  field.Placeholder = "请输入名字";
  EXPECT_EQ(VisibleTexts(Root()),
            (std::vector<std::string>{"标题", "提示<unknown>", "请输入名字"}));
  // Typed text takes the place of the placeholder.
  field.SetText("令狐");
  EXPECT_EQ(VisibleTexts(Root()).back(), "令狐");
}

TEST_F(UiQueryTest, FindButtonByTextPrefersTheTopmostInteractable) {
  Button& lower = Place<Button>(Root(), -200, 0, 100, 50, "lower", "确定");
  Button& upper = Place<Button>(Root(), 200, 0, 100, 50, "upper", "<b>确定</b>");
  // Topmost first, and labels are compared without their tags.
  EXPECT_EQ(FindButtonsByText(Root(), "确定"), (std::vector<Button*>{&upper, &lower}));
  EXPECT_EQ(FindButtonByText(Root(), "确定"), &upper);
  // An interactable match wins over a higher one that is disabled; once it is hidden, the disabled
  // one is still returned rather than null.
  upper.Interactable = false;
  EXPECT_EQ(FindButtonByText(Root(), "确定"), &lower);
  lower.SetActive(false);
  EXPECT_EQ(FindButtonByText(Root(), "确定"), &upper);
  EXPECT_EQ(FindButtonByText(Root(), "取消"), nullptr);
  EXPECT_EQ(FindVisibleNode(Root(), "upper"), &upper);
  EXPECT_EQ(FindVisibleNode(Root(), "lower"), nullptr);
}

TEST_F(UiQueryTest, IconButtonKeepsItsLabelHidden) {
  Button& icon = Place<Button>(Root(), 0, 0, 64, 64, "bag", "物品");
  icon.SetLabelShown(false);
  EXPECT_EQ(Labels(Root()), (std::vector<std::string>{"物品"}));
  EXPECT_TRUE(VisibleTexts(Root()).empty());
  // Text set while the label is hidden appears once it is shown again.
  icon.SetText("背包");
  icon.SetLabelShown(true);
  EXPECT_EQ(VisibleTexts(Root()), (std::vector<std::string>{"背包"}));
}

}  // namespace
}  // namespace engine::ui::test
