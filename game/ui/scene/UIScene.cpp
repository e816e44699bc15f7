/*
 * Builds the header, the back button and a scrolling grid of cards once, then refills them as the
 * world changes. A scene event stores the names of the scene and its parent and runs UpdateUI,
 * which repaints the backdrop, picks the entries visible at this hour and passes their positions
 * to UpdateGrids, where pooled cards are loaded. A change of time goes through OnTime, which
 * always updates the sky but redraws the cards only if the visible positions differ. Scenes are
 * kept by name and looked up again on each pass, so no pointer to one outlives a call.
 */
#include "game/ui/scene/UIScene.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "game/session/GameMgr.h"
#include "game/ui/scene/EntryVisibility.h"
#include "game/ui/scene/SceneBackdrop.h"
#include "game/ui/scene/UISceneGrid.h"
#include "game/world/SceneData.h"
#include "game/world/WorldMgr.h"
#include "game/world/WorldState.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

constexpr float kHeaderHeight = 170.0f;
constexpr float kGap = 20.0f;
constexpr float kTextAfterBack = 220.0f;
constexpr float kTextAlone = 40.0f;
constexpr float kTextRight = 40.0f;

// A line of the header, `inset` in from its top (top = true) or bottom edge; it starts after the
// back button.
engine::ui::Label& AddHeaderLine(engine::Node& header, const char* name, bool top, float inset,
                                 float height, float size) {
  auto& line = header.Add<engine::ui::Label>(name);
  line.AnchorMinX = 0.0f;
  line.AnchorMaxX = 1.0f;
  line.AnchorMinY = line.AnchorMaxY = top ? 1.0f : 0.0f;
  line.PivotX = 0.0f;
  line.PivotY = top ? 1.0f : 0.0f;
  line.X = kTextAfterBack;
  // Y grows upwards, so a line hung from the top edge needs a negative inset.
  line.Y = top ? -inset : inset;
  // Added to the header's width because the anchors span it: -(220 + 40) leaves 740 of a header
  // 1000 wide.
  line.Width = -(kTextAfterBack + kTextRight);
  line.Height = height;
  line.FontSize = size;
  line.Wrap = false;
  line.Vertical = engine::ui::VAlign::Middle;
  return line;
}

}  // namespace

UIScene::UIScene() : Widget("UIScene") {
  AnchorMinX = AnchorMinY = 0.0f;
  AnchorMaxX = AnchorMaxY = 1.0f;

  // The place's own picture, behind its header and cards.
  backdrop_ = &Add<SceneBackdrop>();
  auto& header = Add<engine::ui::Panel>("Header");
  header.AnchorMinX = 0.0f;
  header.AnchorMaxX = 1.0f;
  header.AnchorMinY = header.AnchorMaxY = 1.0f;
  header.PivotY = 1.0f;
  header.Height = kHeaderHeight;
  header.Fill = Theme::WithAlpha(Theme::Paper(), 0.9f);
  // Shown with the first scene; an empty strip before that says nothing.
  header.SetActive(false);
  header_ = &header;

  auto& back = header.Add<engine::ui::Button>("BackButton", BackButtonText);
  back.AnchorMinX = back.AnchorMaxX = 0.0f;
  back.AnchorMinY = back.AnchorMaxY = 0.5f;
  back.PivotX = 0.0f;
  back.X = 32.0f;
  back.Width = 150.0f;
  back.Height = 68.0f;
  if (engine::ui::Label* label = back.GetLabel()) {
    label->FontSize = Theme::BodySize;
    label->TextColor = Theme::Vermilion();
  }
  back.AddListener([] { WorldMgr::BackScene(); });
  back.SetActive(false);
  back_ = &back;

  name_ = &AddHeaderLine(header, "SceneName", true, 18.0f, Theme::TitleSize * Theme::LineHeight,
                         Theme::TitleSize);

  auto& description = AddHeaderLine(header, "SceneDescription", false, 16.0f,
                                    Theme::BodySize * Theme::LineHeight, Theme::BodySize * 0.9f);
  // A long description shrinks to stay on its line inside the header.
  description.BestFit = true;
  description.MaxFontSize = static_cast<int>(Theme::BodySize * 0.9f);
  description.MinFontSize = 18;
  description.TextColor = Theme::WithAlpha(Theme::Ink(), 0.72f);
  description_ = &description;

  auto& scroll = Add<engine::ui::ScrollView>("Entries");
  scroll.AnchorMinX = scroll.AnchorMinY = 0.0f;
  scroll.AnchorMaxX = scroll.AnchorMaxY = 1.0f;
  scroll.PivotY = 1.0f;
  // The pivot is the top edge, so Y moves it down by 190, clear of the header and gap; the equal
  // cut in Height keeps the bottom edge on the view's bottom.
  scroll.Y = -(kHeaderHeight + kGap);
  scroll.Height = -(kHeaderHeight + kGap);
  scroll.Clip = true;
  scroll_ = &scroll;
  auto& grids = scroll.ReplaceContent<engine::ui::GridLayout>("Grids");
  grids.CellWidth = UISceneGrid::CardWidth;
  grids.CellHeight = UISceneGrid::CardHeight;
  grids.SpacingX = 32.0f;
  grids.SpacingY = 32.0f;
  grids.Pad = engine::ui::Padding{24.0f, 24.0f, 24.0f, 24.0f};
  grids.ChildAlignment = engine::ui::Align::UpperCenter;
  grids.CenterRows = true;
  grids.FitHeight = true;
  grids_ = &grids;

  // Cards wait inactive in the pool until UpdateGrids needs them.
  for (int i = 0; i < InitialPoolSize; ++i)
    AddGrid().SetActive(false);
}

void UIScene::OnCreated() {
  Widget::OnCreated();
  sceneEvents_ = EventSubscription(EventManager::Listener::Of(this, &UIScene::OnScene),
                                   {EventCode::EVENT_SCENE});
  if (WorldState::HasCurrent()) {
    // The callback holds a node reference and not this, and checks it on each call, so a notice
    // that arrives after the view is gone does nothing.
    const engine::NodeRef self = Ref();
    timeEvents_ = WorldMgr::OnTimeChanged().Add([self] {
      if (auto* view = dynamic_cast<UIScene*>(self.Get())) view->OnTime();
    });
  }
}

void UIScene::OnDestroyed() {
  // Both subscriptions end before the base class tears the widget down, so neither can call into a
  // half-destroyed view.
  sceneEvents_.Reset();
  timeEvents_.Reset();
  Widget::OnDestroyed();
}

void UIScene::OnLateUpdate(float /*dt*/) {
  // The grid spans the viewport; its height follows its rows.
  const float width = scroll_->ViewportWidth();
  if (grids_->Width != width) grids_->Width = width;
}

UISceneGrid& UIScene::AddGrid() {
  UISceneGrid& grid = grids_->Add<UISceneGrid>();
  grid.SetName("UISceneGrid" + std::to_string(pool_.size()));
  pool_.push_back(&grid);
  return grid;
}

// An index outside the pool throws std::out_of_range; a negative one becomes a huge unsigned value
// and throws too.
UISceneGrid& UIScene::PoolAt(int index) const {
  return *pool_.at(static_cast<std::size_t>(index));
}

void UIScene::OnScene(ISFEventData* /*data*/) {
  const SceneData* scene = WorldMgr::CurrentScene();
  const SceneData* parent = WorldMgr::CurrentSceneParent();
  // Without a current scene the name is empty, ShownScene then gives null, and UpdateUI returns
  // with the previous picture left in place.
  thisScene = scene ? scene->Name : std::string();
  thisSceneParent = parent ? parent->Name : std::string();
  UpdateUI();
}

// Positions come out in ascending order, so two results can be compared directly to tell whether
// the same entries are visible.
std::vector<int> UIScene::VisiblePositions(const SceneData& scene) const {
  const int hour = WorldMgr::Time().Hour;
  std::vector<int> positions;
  for (std::size_t i = 0; i < scene.Contents.size(); ++i) {
    if (IsEntryVisible(scene.Contents[i], hour)) positions.push_back(static_cast<int>(i));
  }
  return positions;
}

// An hour passed (also the one a walk takes, after the walk's own redraw): redrawn only when it
// changes what the place shows, so a walk still redraws once unless the hour matters.
void UIScene::OnTime() {
  const SceneData* scene = ShownScene();
  if (scene == nullptr) return;
  // Done before the comparison, since the sky follows the hour even when the cards do not change.
  // Passing the present kind makes the backdrop blend instead of rebuild.
  backdrop_->Show(backdrop_->Kind(), WorldMgr::Time().Hour);
  // Returning here also keeps the player's scroll position and spares the cards their growing
  // animation.
  if (VisiblePositions(*scene) == shownPositions_) return;
  UpdateUI();
}

// The place's kind from its name and the names of the places around it, nearest first.
PlaceKind UIScene::KindOfShown() const {
  std::vector<std::string> parents;
  std::string child = thisScene;
  // Each step climbs one level, from a place to the scene that lists it as a location. The limit
  // of eight ends the climb when places list each other in a circle.
  for (int depth = 0; depth < 8 && WorldState::HasCurrent(); ++depth) {
    const SceneData* parent = nullptr;
    for (const SceneData& s : *WorldState::Current().Scenes) {
      for (const SceneGridData& e : s.Contents) {
        // The search does not stop at a match, so if several scenes list the child, the last one
        // counts as its parent.
        if (e.Type == SceneGridType::Location && e.Name == child) parent = &s;
      }
    }
    if (parent == nullptr) break;
    parents.push_back(parent->Name);
    child = parent->Name;
  }
  return PlaceKindOf(thisScene, parents);
}

// Gives null for an empty name or when no game is running; callers take that as nothing to draw.
const SceneData* UIScene::ShownScene() const {
  if (thisScene.empty() || GameMgr::Instance == nullptr) return nullptr;
  return WorldMgr::GetRtScene(thisScene);
}

void UIScene::UpdateUI() {
  const SceneData* scene = ShownScene();
  if (scene == nullptr) return;
  for (UISceneGrid* grid : pool_) {
    if (grid->ActiveSelf()) grid->SetActive(false);
  }
  // UpdateGrids fills from usedIndex on and grows the pool only to the number of positions, so the
  // count must be back at zero first.
  usedIndex = 0;
  backdrop_->Show(KindOfShown(), WorldMgr::Time().Hour);
  // Kept for OnTime, which compares the next hour's positions with these.
  shownPositions_ = VisiblePositions(*scene);
  UpdateGrids(shownPositions_);
  header_->SetActive(true);
  name_->SetText(scene->Name);
  description_->SetText(scene->Description);
  const bool canGoBack = !thisSceneParent.empty();
  back_->SetActive(canGoBack);
  // The texts start where the back button would be when there is none.
  const float textX = canGoBack ? kTextAfterBack : kTextAlone;
  // Position and width change together so the right margin stays at 40: with a back button 220 and
  // -260, without one 40 and -80.
  name_->X = description_->X = textX;
  name_->Width = description_->Width = -(textX + kTextRight);
  scroll_->ScrollToTop();
}

void UIScene::UpdateGrids(const std::vector<int>& indexs) {
  const SceneData* scene = ShownScene();
  if (scene == nullptr) return;
  while (pool_.size() < indexs.size())
    AddGrid().SetActive(false);
  // The names are gathered in a pass of their own because each card gets the full list, including
  // entries that come after it.
  std::vector<std::string> shown;
  for (int index : indexs) {
    if (index >= 0 && static_cast<std::size_t>(index) < scene->Contents.size()) {
      shown.push_back(scene->Contents[static_cast<std::size_t>(index)].Name);
    }
  }
  for (int index : indexs) {
    // A position outside the contents is skipped without taking a card, so the cards in use stay
    // contiguous from the start of the pool.
    if (index < 0 || static_cast<std::size_t>(index) >= scene->Contents.size()) {
      engine::Log::Debug("UIScene: no entry " + std::to_string(index) + " in " + scene->Name);
      continue;
    }
    UISceneGrid& grid = *pool_[static_cast<std::size_t>(usedIndex)];
    grid.thisGrid = scene->Contents[static_cast<std::size_t>(index)];
    grid.siblingNames = shown;
    // The card is made active and starts to grow before UpdateUI fills it from the entry and names
    // set above.
    grid.ShowGrowing();
    grid.UpdateUI();
    ++usedIndex;
  }
}

}  // namespace tolvarin
