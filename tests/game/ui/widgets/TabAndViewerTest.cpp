/*
 * Drives real widgets with simulated clicks to check two add-on behaviours: tab labels that are
 * recoloured as their toggle changes state, and elements that open a large view of their picture.
 * Each test places elements on the fixed layer, attaches the behaviour, steps a frame and only
 * then clicks. Results are read back from the live nodes, so the checks cover what ends up in the
 * tree.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/widgets/ImageViewer.h"
#include "game/ui/widgets/SimpleImageViewer.h"
#include "game/ui/widgets/UISimpleTab.h"
#include "tests/game/ui/widgets/WidgetTestSupport.h"

namespace tolvarin::test {
namespace {

using TabAndViewerTest = WidgetFixture;

TEST_F(TabAndViewerTest, TabLabelTakesTheColourOfItsState) {
  const engine::Color on = engine::ui::Theme::Jade();
  const engine::Color off = engine::ui::Theme::Gold();
  auto& group = UIMgr::FixedTrans()->Add<engine::ui::ToggleGroup>("Tabs");
  engine::ui::Toggle* tabs[2];
  for (int i = 0; i < 2; ++i) {
    // Placed at x = -300 and x = 100. Each is 200 wide, so a gap of 200 stays between them and a
    // click on one cannot land on the other. Only the first starts switched on.
    tabs[i] = &Place<engine::ui::Toggle>(-300.0f + 400.0f * static_cast<float>(i), 0.0f,
                                         "Tab" + std::to_string(i), "页", i == 0);
    tabs[i]->SetGroup(&group);
    auto& tab = tabs[i]->Add<UISimpleTab>();
    // The colours are set after the tab is attached but before the first frame; the labels must
    // show them after that frame without any click.
    tab.onColor = on;
    tab.offColor = off;
  }
  Step();
  EXPECT_EQ(tabs[0]->GetLabel()->TextColor, on);
  EXPECT_EQ(tabs[1]->GetLabel()->TextColor, off);
  ClickCentre(*tabs[1]);
  EXPECT_EQ(tabs[0]->GetLabel()->TextColor, off);
  EXPECT_EQ(tabs[1]->GetLabel()->TextColor, on);
  // Switching by code must recolour both labels too, and within the call, as no frame is stepped
  // before the checks.
  tabs[0]->SetIsOn(true);
  EXPECT_EQ(tabs[0]->GetLabel()->TextColor, on);
  EXPECT_EQ(tabs[1]->GetLabel()->TextColor, off);
}

TEST_F(TabAndViewerTest, ClickOnAPictureShowsItLargeUntilAClickOnTheViewer) {
  auto& picture = Place<engine::ui::Image>(-400.0f, 0.0f, "Portrait", "Icons/Npcs/崔雪儿");
  picture.Tint = engine::ui::Theme::Gold();
  auto& opener = picture.Add<SimpleImageViewer>();
  Step();
  ClickCentre(picture);
  auto* viewer = dynamic_cast<ImageViewer*>(opener.Viewer());
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->Parent(), UIMgr::Canvas());
  auto* icon = dynamic_cast<engine::ui::Image*>(viewer->Find("Icon"));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Path, "Icons/Npcs/崔雪儿");
  EXPECT_EQ(icon->Tint, engine::ui::Theme::Gold());

  // The viewer covers the canvas: a click anywhere closes it and reaches nothing below.
  ClickCentre(picture);
  Step();
  // Had the click also reached the picture underneath, it could have opened a new viewer, so null
  // here covers both the closing and the blocking.
  EXPECT_EQ(opener.Viewer(), nullptr);
  EXPECT_EQ(engine::ui::FindVisibleNode(app.Root(), "ImageViewer"), nullptr);
}

TEST_F(TabAndViewerTest, ViewerShowsAPaintedIconBelowTheElement) {
  auto& cell = Place<engine::ui::Panel>(400.0f, 0.0f, "Cell");
  auto& icon = cell.Add<IconView>("Icon");
  icon.Set(IconKind::Item, "木头", 3);
  // Anchors from 0 to 1 stretch the icon over the whole cell.
  icon.AnchorMinX = icon.AnchorMinY = 0.0f;
  icon.AnchorMaxX = icon.AnchorMaxY = 1.0f;
  // The icon covers the cell, so it must let hits through for the click to reach the cell that
  // carries the opener.
  icon.RaycastTarget = false;
  auto& opener = cell.Add<SimpleImageViewer>();
  Step();
  ClickCentre(cell);
  ASSERT_NE(opener.Viewer(), nullptr);
  // The cell itself is a plain panel, so the viewer has to take its content from the icon below
  // it, keeping both name and quality.
  auto* shown = dynamic_cast<IconView*>(opener.Viewer()->Find("Icon"));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->ThingName(), "木头");
  EXPECT_EQ(shown->Quality(), 3);
}

}  // namespace
}  // namespace tolvarin::test
