/*
 * Builds the main screen's frame in its constructor and keeps the player lines and read-outs
 * current afterwards. The child pointers are set once there and belong to the node tree, so every
 * later method can use them unchecked. Money and stamina are refreshed on opening and at the start
 * of a game, while the player is also compared with the shown values on every frame.
 */
#include "game/ui/UIMain.h"

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/characters/NpcData.h"
#include "game/session/GameMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/main/UIBottomFunction.h"
#include "game/ui/main/UITime.h"
#include "game/ui/scene/UIScene.h"
#include "game/ui/widgets/RunningPlayer.h"
#include "game/ui/widgets/UIMoneyText.h"
#include "game/ui/widgets/UITpText.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

// The bands and the scene area are both computed from these values, so changing a bar's height
// moves the edge of the scene with it.
constexpr float kMargin = 24.0f;
constexpr float kTopBarHeight = 124.0f;
constexpr float kBottomBarHeight = 116.0f;
constexpr float kGap = 20.0f;

// A band across the frame at its top (top = true) or bottom.
void Band(engine::Node& node, bool top, float height) {
  // The pivot sits on the same edge as the anchor, so Y is the distance from that edge, negative
  // at the top. With the anchors spanning the parent, Width is a difference: -48 makes the band 48
  // narrower than the frame.
  node.AnchorMinX = 0.0f;
  node.AnchorMaxX = 1.0f;
  node.AnchorMinY = node.AnchorMaxY = top ? 1.0f : 0.0f;
  node.PivotY = top ? 1.0f : 0.0f;
  node.Width = -2.0f * kMargin;
  node.Y = top ? -kMargin : kMargin;
  node.Height = height;
}

template <class L = engine::ui::Label>
L& AddLine(engine::Node& parent, const char* name, float size) {
  auto& label = parent.Add<L>(name);
  label.FontSize = size;
  // The height holds exactly one line of text, which is why wrapping is turned off.
  label.Height = size * Theme::LineHeight;
  label.Wrap = false;
  label.Vertical = engine::ui::VAlign::Middle;
  return label;
}

// A line beside the portrait, just above (above = true) or below the middle of the bar.
engine::ui::Label& AddPlayerLine(engine::Node& bar, const char* name, float size, bool above) {
  auto& line = AddLine(bar, name, size);
  line.AnchorMinX = line.AnchorMaxX = 0.0f;
  line.PivotX = 0.0f;
  line.PivotY = above ? 0.0f : 1.0f;
  // The portrait starts at 18 and is 96 wide, so it ends at 114 and leaves a gap of 20 before the
  // text.
  line.X = 134.0f;
  line.Y = above ? 0.0f : -2.0f;
  line.Width = 420.0f;
  return line;
}

// A read-out at the right of the bar, its right edge `right` in from the bar's.
template <class L>
L& AddReadout(engine::Node& bar, const char* name, const char* other, float right, float width,
              engine::Color color) {
  auto& readout = AddLine<L>(bar, name, Theme::BodySize);
  readout.Other = other;
  readout.AnchorMinX = readout.AnchorMaxX = 1.0f;
  readout.PivotX = 1.0f;
  readout.X = -right;
  readout.Width = width;
  readout.Horizontal = engine::ui::HAlign::Right;
  readout.TextColor = color;
  return readout;
}

}  // namespace

UIMain::UIMain() : BaseWindow(WndName) {
  // A fixed window is not moved to the front by Open(), so the frame stays below siblings added
  // after it.
  windowType = WindowType::Fixed;
  _isHaveBackground = false;
  AnchorMinX = AnchorMinY = 0.0f;
  AnchorMaxX = AnchorMaxY = 1.0f;

  // --- top bar: the player, the clock, the read-outs ---
  auto& top = Add<engine::ui::Panel>("TopBar");
  Band(top, true, kTopBarHeight);

  auto& portrait = top.Add<IconView>("Portrait");
  portrait.AnchorMinX = portrait.AnchorMaxX = 0.0f;
  portrait.PivotX = 0.0f;
  portrait.X = 18.0f;
  portrait.Width = portrait.Height = 96.0f;
  portrait_ = &portrait;

  playerName_ = &AddPlayerLine(top, "PlayerName", Theme::BodySize, true);
  playerLevel_ = &AddPlayerLine(top, "PlayerLevel", Theme::CaptionSize, false);
  playerLevel_->TextColor = Theme::WithAlpha(Theme::Ink(), 0.65f);

  clock_ = &top.Add<UITime>();

  // The money read-out reaches from 40 to 360 in from the right edge, so this one starts at 380 to
  // leave 20 between them.
  tp_ = &AddReadout<UITpText>(top, "TpText", "体力 ", 380.0f, 300.0f, Theme::Jade());
  money_ = &AddReadout<UIMoneyText>(top, "MoneyText", "金钱 ", 40.0f, 320.0f, Theme::Gold());

  // --- the scene in the middle ---
  auto& area = Add<engine::ui::Widget>("SceneArea");
  area.AnchorMinX = area.AnchorMinY = 0.0f;
  area.AnchorMaxX = area.AnchorMaxY = 1.0f;
  area.PivotY = 0.0f;
  // The top edge is 24 + 124 + 20 = 168 and the bottom edge 24 + 116 + 20 = 160. In a frame 1080
  // high the area is 1080 - 328 = 752 high and starts 160 above the bottom.
  const float topEdge = kMargin + kTopBarHeight + kGap;
  const float bottomEdge = kMargin + kBottomBarHeight + kGap;
  area.Width = -2.0f * kMargin;
  area.Height = -(topEdge + bottomEdge);
  area.Y = bottomEdge;
  scene_ = &area.Add<UIScene>();

  // --- bottom bar ---
  bottom_ = &Add<UIBottomFunction>();
  Band(*bottom_, false, kBottomBarHeight);
}

void UIMain::OnCreated() {
  BaseWindow::OnCreated();
  stateEvents_ = EventSubscription(EventManager::Listener::Of(this, &UIMain::OnStateEvent),
                                   {EventCode::EVENT_GAME_START});
}

void UIMain::OnStarted() {
  BaseWindow::OnStarted();
  // A frame placed active in the scene can start without Open() and so without OnOpen(), which is
  // why the player is filled in here too.
  UIMgr::AddToDict(UIPanelEnum::UIMain, *this);
  UpdatePlayer();
}

void UIMain::OnDestroyed() {
  // The subscription calls into this object, so it ends before the base class tears down.
  stateEvents_.Reset();
  BaseWindow::OnDestroyed();
}

void UIMain::OnOpen() {
  BaseWindow::OnOpen();
  bottom_->Refresh();
  UpdateReadouts();
  UpdatePlayer();
}

void UIMain::OnUpdate(float /*dt*/) {
  UpdatePlayer();
}

void UIMain::OnStateEvent(ISFEventData* /*data*/) {
  UpdateReadouts();
  UpdatePlayer();
  // Windows placed in the scene have registered themselves by the time a game starts.
  bottom_->Refresh();
}

void UIMain::UpdateReadouts() {
  money_->Refresh();
  tp_->Refresh();
}

void UIMain::UpdatePlayer() {
  // Runs every frame: compares in place, so an unchanged player costs no allocation.
  const NpcData* player = RunningPlayer();
  const int playerId = player ? GameMgr::RtData().PlayerId : 0;
  // playerFilled_ forces the first pass through. Without it, a start with no player would match
  // the initial shownAny_ of false and the portrait would never be hidden.
  if (playerFilled_ && (player != nullptr) == shownAny_ &&
      (!player ||
       (player->Name == shownName_ && player->GetLevel() == shownLevel_ && playerId == shownId_))) {
    return;
  }
  playerFilled_ = true;
  shownAny_ = player != nullptr;
  if (player == nullptr) {
    // The old level and id may stay: once a player appears, shownAny_ differs and everything is
    // filled again.
    shownName_.clear();
    playerName_->SetText("");
    playerLevel_->SetText("");
    portrait_->SetActive(false);
    return;
  }
  shownName_ = player->Name;
  shownLevel_ = player->GetLevel();
  // The id picks the picture, for example 2 gives "Icons/Npcs/AAPlayer2", so a change of id alone
  // must also refresh the portrait.
  shownId_ = playerId;
  playerName_->SetText(player->Name);
  playerLevel_->SetText("等级 " + std::to_string(shownLevel_));
  portrait_->SetActive(true);
  portrait_->Set(IconKind::Person, player->Name, -1,
                 "Icons/Npcs/AAPlayer" + std::to_string(playerId));
}

}  // namespace tolvarin
