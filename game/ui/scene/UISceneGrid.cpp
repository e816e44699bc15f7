/*
 * Shows one scene entry as a card with a picture, a name button and a lock seal, and acts on it
 * when pressed. The owner sets thisGrid and siblingNames and then calls UpdateUI, which chooses
 * the picture, quality and name colour by the entry's type. The card and the name button both lead
 * to OnClickSceneGrid, which walks to a place or opens the interaction window for an object or a
 * person. Cards are reused, so UpdateUI must set every part that an earlier entry may have
 * changed.
 */
#include "game/ui/scene/UISceneGrid.h"

#include "engine/app/Tweens.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/session/GameMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/dialogue/InteractWindow.h"
#include "game/ui/icons/IconView.h"
#include "game/world/SceneObjectData.h"
#include "game/world/WorldMgr.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

constexpr float kNameSize = 28.0f;

void Stretch(engine::Node& node) {
  node.AnchorMinX = node.AnchorMinY = 0.0f;
  node.AnchorMaxX = node.AnchorMaxY = 1.0f;
  node.X = node.Y = node.Width = node.Height = 0.0f;
}

// Gives -1 where there is no quality to show: for a place, an unknown type, or a name that the
// lookup does not find.
int QualityOf(const SceneGridData& grid) {
  switch (grid.Type) {
    case SceneGridType::Object:
      if (const SceneObjectData* obj = WorldMgr::GetInSceneObject(grid.Name))
        return static_cast<int>(obj->Quality);
      return -1;
    case SceneGridType::Npc:
      if (GameMgr::Instance == nullptr) return -1;
      // Looks only among the running people, so a person whom UpdateUI finds through GetNpc alone
      // still gets -1.
      if (const NpcData* npc = NpcMgr::GetRtNpc(grid.Name)) return static_cast<int>(npc->Quality);
      return -1;
    default:
      return -1;
  }
}

}  // namespace

UISceneGrid::UISceneGrid() : Widget("UISceneGrid") {
  Width = CardWidth;
  Height = CardHeight;

  // An inner layer that carries all the visible parts. The lift and the growth move and scale this
  // node, so they do not disturb the outer one, which the grid layout places.
  auto& content = Add<engine::ui::Widget>("Content");
  Stretch(content);
  content_ = &content;

  auto& card = content.Add<engine::ui::Panel>("Card");
  Stretch(card);
  card_ = &card;
  // The handlers below hold this reference instead of this and check it on each call, so a late
  // event on a destroyed card does nothing.
  const engine::NodeRef self = Ref();
  // The card lifts under the pointer, its edge in gold, and settles when it leaves.
  card.Handlers.Enter = [self](const engine::ui::PointerEvent&) {
    if (auto* grid = dynamic_cast<UISceneGrid*>(self.Get())) grid->SetLifted(true);
  };
  card.Handlers.Exit = [self](const engine::ui::PointerEvent&) {
    if (auto* grid = dynamic_cast<UISceneGrid*>(self.Get())) grid->SetLifted(false);
  };
  // The card is the button's larger target: a press anywhere on it counts.
  card.Handlers.Click = [self](const engine::ui::PointerEvent&) {
    if (auto* grid = dynamic_cast<UISceneGrid*>(self.Get())) grid->OnClickSceneGrid();
  };

  auto& picture = content.Add<IconView>("Icon");
  picture.AnchorMinX = picture.AnchorMaxX = 0.5f;
  picture.AnchorMinY = picture.AnchorMaxY = 1.0f;
  picture.PivotY = 1.0f;
  picture.Y = -18.0f;
  picture.Width = picture.Height = 190.0f;
  picture_ = &picture;

  auto& name = content.Add<engine::ui::Button>("NameButton");
  name.AnchorMinX = name.AnchorMaxX = 0.5f;
  name.AnchorMinY = name.AnchorMaxY = 0.0f;
  name.PivotY = 0.0f;
  name.Y = 16.0f;
  name.Width = CardWidth - 24.0f;
  name.Height = 64.0f;
  if (engine::ui::Label* label = name.GetLabel()) {
    label->FontSize = kNameSize;
    label->Wrap = false;
    // A long name shrinks from 28 down to 16 to stay on one line in the button.
    label->BestFit = true;
    label->MaxFontSize = static_cast<int>(kNameSize);
    label->MinFontSize = 16;
  }
  name.AddListener([self] {
    if (auto* grid = dynamic_cast<UISceneGrid*>(self.Get())) grid->OnClickSceneGrid();
  });
  name_ = &name;

  // A seal in the corner of a place that is not open yet: a vermilion round with 锁.
  auto& lock = content.Add<engine::ui::Panel>("Lock");
  lock.AnchorMinX = lock.AnchorMaxX = 1.0f;
  lock.AnchorMinY = lock.AnchorMaxY = 1.0f;
  lock.PivotX = lock.PivotY = 1.0f;
  lock.X = -14.0f;
  lock.Y = -14.0f;
  lock.Width = lock.Height = 64.0f;
  // Half of the 64 side, which makes the panel a circle.
  lock.Radius = 32.0f;
  lock.Fill = lock.FillBottom = Theme::Vermilion();
  lock.Shadow = false;
  // The seal and its sign take no pointer events, so a press on them reaches the card below.
  lock.RaycastTarget = false;
  auto& sign = lock.Add<engine::ui::Label>("LockText", "<b>锁</b>");
  Stretch(sign);
  sign.FontSize = 30.0f;
  sign.Horizontal = engine::ui::HAlign::Center;
  sign.Vertical = engine::ui::VAlign::Middle;
  sign.TextColor = Theme::Paper();
  sign.RaycastTarget = false;
  lock.SetActive(false);
  lock_ = &lock;
}

float UISceneGrid::Lift() const {
  return content_->Y;
}

void UISceneGrid::SetLifted(bool lifted) {
  // The earlier lift is stopped first; a quick enter and exit would otherwise leave two tweens
  // pulling the content to different heights.
  lift_.Kill(false);
  const float to = lifted ? LiftHeight : 0.0f;
  // The target X is the present X, so only the height changes.
  lift_ = engine::Tweens::Move(*content_, content_->X, to, 0.12f).SetEase(engine::Ease::OutQuad);
  card_->BorderColor = lifted ? Theme::WithAlpha(Theme::Gold(), 0.7f)
                              : Theme::WithAlpha(Theme::Ink(), Theme::BorderOpacity);
}

engine::ui::Button& UISceneGrid::NameButton() const {
  return *name_;
}
IconView& UISceneGrid::Picture() const {
  return *picture_;
}
engine::Node& UISceneGrid::Content() const {
  return *content_;
}

void UISceneGrid::UpdateUI() {
  name_->SetText(thisGrid.Name);
  // Turned on again because an entry of unknown type may have hidden it on this card before.
  picture_->SetActive(true);
  picture_->SetSiblings(siblingNames);
  const SceneData* place =
      thisGrid.Type == SceneGridType::Location ? WorldMgr::GetRtScene(thisGrid.Name) : nullptr;
  // The seal needs a running scene that is still locked; a place whose name finds no scene shows
  // none.
  lock_->SetActive(place != nullptr && !place->Unlocked);
  const NpcData* person =
      thisGrid.Type == SceneGridType::Npc ? NpcMgr::GetRtNpc(thisGrid.Name) : nullptr;
  // A person who is not among the running ones is looked up with GetNpc instead, so the enemy mark
  // can still be set.
  if (person == nullptr && thisGrid.Type == SceneGridType::Npc)
    person = NpcMgr::GetNpc(thisGrid.Name);
  // Called for every type, with false for places and objects, so the mark of an earlier person
  // does not stay on a reused card.
  picture_->SetEnemy(person != nullptr && person->IsEnemy);
  engine::ui::Label* label = name_->GetLabel();
  switch (thisGrid.Type) {
    case SceneGridType::Location:
      // A place reads as a way to go: its name in jade.
      picture_->Set(IconKind::Scene, thisGrid.Name, -1, "Icons/Scenes/" + thisGrid.Name);
      if (label) label->TextColor = Theme::Jade();
      break;
    case SceneGridType::Object:
      picture_->Set(IconKind::Object, thisGrid.Name, QualityOf(thisGrid),
                    "Icons/Objects/" + thisGrid.Name);
      if (label) label->TextColor = Theme::Ink();
      break;
    case SceneGridType::Npc:
      picture_->Set(IconKind::Person, thisGrid.Name, QualityOf(thisGrid),
                    "Icons/Npcs/" + thisGrid.Name);
      if (label) label->TextColor = Theme::Ink();
      break;
    default:
      // The name stays visible without a picture, and a press on such a card only writes a log
      // line.
      picture_->SetActive(false);
      break;
  }
}

void UISceneGrid::OnClickSceneGrid() {
  switch (thisGrid.Type) {
    case SceneGridType::Location: {
      SceneData* scene = WorldMgr::GetRtScene(thisGrid.Name);
      if (scene == nullptr) {
        engine::Log::Debug("scene entry " + thisGrid.Name + ": no running scene of that name");
        return;
      }
      WorldMgr::SwitchScene(scene, true, true);
      return;
    }
    case SceneGridType::Object:
    case SceneGridType::Npc:
      // The window is opened before it is fetched, so that UIInit can hand the entry to the open
      // window; if the fetch gives null, the entry is not passed on.
      UIMgr::OpenWnd(InteractWindow::WndName);
      if (auto* window = UIMgr::GetWnd<InteractWindow>()) window->UIInit(thisGrid);
      return;
    default:
      engine::Log::Debug("scene entry " + thisGrid.Name + ": unknown type");
      return;
  }
}

void UISceneGrid::ShowGrowing() {
  SetActive(true);
  // A growth still running is ended before the scale is reset, since it could otherwise overwrite
  // the starting size of the new one.
  grow_.Kill(true);
  // The content starts at GrowFrom and grows evenly to full size in GrowSeconds; the card's own
  // scale, and with it its cell in the grid, is untouched.
  content_->ScaleX = content_->ScaleY = GrowFrom;
  grow_ = engine::Tweens::Scale(*content_, 1.0f, 1.0f, GrowSeconds).SetEase(engine::Ease::Linear);
}

}  // namespace tolvarin
