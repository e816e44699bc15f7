/*
 * Turns the battle engine's events into what the player sees, and never changes the rules' data
 * itself. The widgets are built once, with five hidden slots for each side, and are filled again
 * whenever a battle opens. After that each event refreshes one part: a unit's panel is found by
 * its list id, while the counters, the log and the command bar read the engine's current state.
 * Handlers ignore events while the window is closed, except for the one that opens it. While open,
 * the window also holds the input's key handler, which it has to give back on closing.
 */
#include "game/ui/battle/BattleWindow.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/base/EventData.h"
#include "game/base/Templates.h"
#include "game/battle/BattleData.h"
#include "game/ui/UIMgr.h"
#include "game/ui/battle/BattleTargetWindow.h"
#include "game/ui/battle/BattleText.h"
#include "game/ui/battle/UIBattleFunction.h"
#include "game/ui/battle/UIBattleUnit.h"
#include "game/ui/effect/EffectMgr.h"
#include "game/ui/widgets/PointerInput.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

// Slot i stands at kFirstSlotX + i * kSlotStep, so the five slots of a row lie at -1070, -680,
// -290, 100 and 490.
constexpr float kSlotStep = 390.0f;
constexpr float kFirstSlotX = -1070.0f;
constexpr float kEnemyRowY = 380.0f;
constexpr float kPlayerRowY = -30.0f;
constexpr float kLogLine = 40.0f;

// Pins all four edges to the parent. Once anchored this way, Width and Height are differences from
// the parent's size, so 0 fills it and a negative value leaves a margin.
void Stretch(engine::Node& node) {
  node.AnchorMinX = node.AnchorMinY = 0.0f;
  node.AnchorMaxX = node.AnchorMaxY = 1.0f;
  node.X = node.Y = node.Width = node.Height = 0.0f;
}

engine::ui::Label& AddCounter(engine::ui::Widget& parent, const char* name, float x, float width) {
  auto& label = parent.Add<engine::ui::Label>(name);
  label.X = x;
  label.Y = 660.0f;
  label.Width = width;
  label.Height = 60.0f;
  label.FontSize = Theme::BodySize;
  label.Wrap = false;
  // The counters share one line: a larger text size grows each inside its own box.
  label.ScalesBox = false;
  label.BestFit = true;
  label.MaxFontSize = static_cast<int>(Theme::BodySize);
  label.Vertical = engine::ui::VAlign::Middle;
  label.TextColor = engine::Color{0.97f, 0.93f, 0.85f, 1};
  return label;
}

BattleData* Engine() {
  return BattleData::Instance;
}

// Number keys reach the battle window while it is open, whatever has the focus.
bool BattleKeys(const engine::ui::KeyEvent& e) {
  // The window is looked up on each key, so the handler holds no pointer that could outlive it.
  // The result is false, key unused, when the window is missing or closed.
  BattleWindow* window = UIMgr::GetWnd<BattleWindow>();
  return window && window->isOpen() && window->HandleKey(e.Name);
}

}  // namespace

// The subscriptions are members, so they are made with the window and not when it opens. That is
// why the handlers test isOpen() themselves; OnBattle must not, since its event is what opens a
// closed window.
BattleWindow::BattleWindow()
    : BaseWindow(WndName),
      battleSub_(EventManager::Listener::Of(this, &BattleWindow::OnBattle),
                 {EventCode::EVENT_BATTLE}),
      stateSub_(EventManager::Listener::Of(this, &BattleWindow::OnState),
                {EventCode::EVENT_BATTLE_STATE}),
      attributeSub_(EventManager::Listener::Of(this, &BattleWindow::OnAttribute),
                    {EventCode::EVENT_ATTRIBUTE_CHANGE}),
      demageSub_(EventManager::Listener::Of(this, &BattleWindow::OnDemage),
                 {EventCode::EVENT_BATTLE_DEMAGE}),
      unitSub_(EventManager::Listener::Of(this, &BattleWindow::OnUnitEvent),
               {EventCode::EVENT_BATTLE_BUFF}),
      logSub_(EventManager::Listener::Of(this, &BattleWindow::OnLog),
              {EventCode::EVENT_BATTLE_LOG}) {
  windowType = WindowType::Normal;
  _isHaveBackground = false;
  // Esc is taken (and refused) here, so it never reaches a window under the battle.
  Closable = true;
  Stretch(*this);
  auto& back = Add<engine::ui::Panel>("Back");
  Stretch(back);
  back.Radius = 0;
  back.Border = false;
  back.Shadow = false;
  back.Gradient = true;
  back.Fill = engine::Color{0.2f, 0.24f, 0.3f, 1};
  back.FillBottom = engine::Color{0.33f, 0.27f, 0.22f, 1};
  // The ground the two sides stand on.
  auto& ground = Add<engine::ui::Panel>("Ground");
  ground.X = -300.0f;
  ground.Y = 180.0f;
  ground.Width = 1980.0f;
  ground.Height = 4.0f;
  ground.Radius = 2.0f;
  ground.Border = ground.Shadow = false;
  ground.Fill = engine::Color{0.97f, 0.93f, 0.85f, 0.3f};
  ground.RaycastTarget = false;

  turnText = &AddCounter(*this, "TurnText", -1060.0f, 400.0f);
  nowActionText = &AddCounter(*this, "NowActionText", -420.0f, 700.0f);
  nowActionText->Horizontal = engine::ui::HAlign::Center;
  timeText = &AddCounter(*this, "TimeText", 300.0f, 420.0f);
  speedText = &AddCounter(*this, "SpeedText", 640.0f, 200.0f);

  // Side 0 fills the player row and side 1 the enemy row. The slots are kept for the window's life
  // and only switched on or off, so the pointers in both vectors stay valid from one battle to the
  // next.
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < SlotsPerSide; ++i) {
      const bool enemy = side == 1;
      auto& slot = Add<UIBattleUnit>((enemy ? "Enemy" : "Player") + std::to_string(i), enemy);
      slot.X = kFirstSlotX + kSlotStep * static_cast<float>(i);
      slot.Y = enemy ? kEnemyRowY : kPlayerRowY;
      slot.SetActive(false);
      (enemy ? UIEnemys_ : UIPlayers_).push_back(&slot);
    }
  }

  auto& bar = Add<UIBattleFunction>();
  bar.X = -295.0f;
  bar.Y = -535.0f;
  bar.Width = 1930.0f;
  bar.Height = 330.0f;
  function_ = &bar;

  auto& logPanel = Add<engine::ui::Panel>("LogPanel");
  logPanel.X = 990.0f;
  logPanel.Y = -40.0f;
  logPanel.Width = 540.0f;
  logPanel.Height = 1320.0f;
  logPanel.Fill = Theme::WithAlpha(Theme::Paper(), 0.9f);
  auto& logTitle = logPanel.Add<engine::ui::Label>("LogTitle", "战斗记录");
  logTitle.AnchorMinX = 0.0f;
  logTitle.AnchorMaxX = 1.0f;
  logTitle.AnchorMinY = logTitle.AnchorMaxY = 1.0f;
  logTitle.PivotY = 1.0f;
  logTitle.Y = -16.0f;
  logTitle.Height = 50.0f;
  logTitle.FontSize = Theme::BodySize;
  logTitle.Horizontal = engine::ui::HAlign::Center;
  logTitle.Wrap = false;
  auto& logs = logPanel.Add<engine::ui::Widget>("LogTrans");
  Stretch(logs);
  // The list is 40 narrower and 110 lower than its panel, 500 by 1210, and moved down by 35 to
  // leave room for the title. Clip then cuts off the lines that rise past its top.
  logs.Y = -35.0f;
  logs.Width = -40.0f;
  logs.Height = -110.0f;
  logs.Clip = true;
  logTrans = &logs;
}

BattleWindow::~BattleWindow() {
  // Also cleared here, for a window that is destroyed without having been closed. The input may be
  // gone by then, hence the null test.
  if (engine::ui::Input* input = PointerInput::Get()) input->SetKeyHandler({});
}

// Inactive slots are skipped because they may still carry the id of a unit from an earlier battle.
// A unit that got no slot gives null, and callers then drop the event.
UIBattleUnit* BattleWindow::PanelOf(int listId) const {
  for (const auto* list : {&UIPlayers_, &UIEnemys_}) {
    for (UIBattleUnit* slot : *list)
      if (slot->ActiveSelf() && slot->ListId() == listId) return slot;
  }
  return nullptr;
}

// Moves the window into the story layer or the normal one and puts it above its siblings. Without
// a story layer it falls back to the normal one, and with neither it stays where it is.
void BattleWindow::PlaceInLayer(bool story) {
  engine::ui::Widget* layer = story ? EffectMgr::storyTrans() : UIMgr::NormalTrans();
  if (!layer) layer = UIMgr::NormalTrans();
  if (!layer) return;
  if (story) layer->SetActive(true);
  // Reparenting comes before the index is worked out, because ChildCount must already include this
  // window: as one of three children it gets index 2, the last.
  if (Parent() != layer) SetParent(*layer);
  SetSiblingIndex(static_cast<int>(layer->ChildCount()) - 1);
}

// Fills the window from the engine's current battle. It may run again while the window is open:
// every slot is hidden first and the log emptied, so nothing of the previous battle remains.
// Without an engine the old content is left alone.
void BattleWindow::UIInit() {
  BattleData* bd = Engine();
  if (!bd) return;
  turnText->SetText(BattleText::TurnAtSetUp(bd->TurnNum));
  timeText->SetText(BattleText::Time(bd->TotalTime));
  nowActionText->SetText("当前行动:无");
  speedText->SetText(BattleText::Speed(bd->SpeedRate));
  for (UIBattleUnit* slot : UIPlayers_)
    slot->SetActive(false);
  for (UIBattleUnit* slot : UIEnemys_)
    slot->SetActive(false);
  std::size_t players = 0;
  std::size_t enemies = 0;
  for (const BattleUnit& u : bd->Units) {
    // Kind 0 is the player's side; any other value goes to the enemy row. Each side counts its own
    // slots, so units of both sides may be mixed in the engine's list.
    std::vector<UIBattleUnit*>& slots = u.Kind == 0 ? UIPlayers_ : UIEnemys_;
    std::size_t& next = u.Kind == 0 ? players : enemies;
    // More units than slots: the rest fight unseen (the log still tells of them).
    if (next >= slots.size()) {
      engine::Log::Debug("BattleWindow: no slot for " + u.Unit.Name);
      continue;
    }
    UIBattleUnit* slot = slots[next++];
    slot->SetActive(true);
    slot->UIInit(u);
  }
  logTrans->DestroyChildren();
  function_->UIInit();
  // Sets the cover over the commands to match the battle's present state, without waiting for the
  // next state event.
  function_->OnBattleStateChange();
}

void BattleWindow::OnOpen() {
  BaseWindow::OnOpen();
  if (engine::ui::Input* input = PointerInput::Get()) input->SetKeyHandler(&BattleKeys);
}

void BattleWindow::OnClose() {
  BaseWindow::OnClose();
  if (engine::ui::Input* input = PointerInput::Get()) input->SetKeyHandler({});
  // The picker is a window of its own and would stay open after the battle screen has gone, so it
  // is closed along with it.
  if (BattleTargetWindow* picker = UIMgr::GetWnd<BattleTargetWindow>(); picker && picker->isOpen())
    picker->Close();
}

bool BattleWindow::HandleKey(const std::string& keyName) {
  std::string key = keyName;
  // "Keypad 3" loses its seven-character prefix and is handled as "3". What remains must be one
  // digit from 1 to 9, so "0" and "F1" are refused.
  if (key.rfind("Keypad ", 0) == 0) key = key.substr(7);
  if (key.size() != 1 || key[0] < '1' || key[0] > '9') return false;
  return function_->PressNumber(key[0] - '0');
}

void BattleWindow::OnBattle(ISFEventData* data) {
  auto* dto = EventDataAs<EventPanelDto>(data);
  if (!dto) return;
  if (dto->Action == "Open" || dto->Action == "OpenStory") {
    // The layer is chosen before opening, and UIInit runs even when the window is already open, so
    // a second battle replaces the content of the first.
    PlaceInLayer(dto->Action == "OpenStory");
    if (!isOpen()) Open();
    UIInit();
  } else if (dto->Action == "Close") {
    Close();
  } else if (dto->Action == "ShowTarget") {
    OpenPicker();
  }
}

void BattleWindow::OpenPicker() {
  BaseWindow* window = UIMgr::OpenWnd(BattleTargetWindow::WndName);
  // The cast gives null when no window was opened or when it is of another type; the picker is
  // then left unfilled.
  if (auto* picker = dynamic_cast<BattleTargetWindow*>(window)) picker->UIInit();
  // The command bar counts a waiting picker as "not ready for a command", so this call covers the
  // buttons while targets are being chosen.
  function_->OnBattleStateChange();
}

void BattleWindow::BattleUpdate() {
  BattleData* bd = Engine();
  if (!bd) return;
  turnText->SetText(BattleText::TurnOnUpdate(bd->TurnNum));
  // NowUnit can lie outside the unit list, so it is checked before GetNowUnit is called. An empty
  // name makes the counter read 无.
  const bool valid = bd->NowUnit >= 0 && bd->NowUnit < static_cast<int>(bd->Units.size());
  nowActionText->SetText(BattleText::NowAction(valid ? bd->GetNowUnit().Unit.Name : ""));
}

void BattleWindow::OnState(ISFEventData* /*data*/) {
  if (!isOpen()) return;
  BattleUpdate();
  function_->OnBattleStateChange();
}

void BattleWindow::OnAttribute(ISFEventData* /*data*/) {
  if (!isOpen()) return;
  // The event's data is not read, so every visible panel is refreshed rather than that of one
  // unit.
  for (const auto* list : {&UIPlayers_, &UIEnemys_}) {
    for (UIBattleUnit* slot : *list)
      if (slot->ActiveSelf()) slot->BattleUpdate();
  }
}

void BattleWindow::OnDemage(ISFEventData* data) {
  auto* dto = EventDataAs<EventDemageDto>(data);
  if (!dto || !isOpen()) return;
  if (UIBattleUnit* slot = PanelOf(dto->UnitId)) slot->ReceiveDemage(*dto);
}

void BattleWindow::OnUnitEvent(ISFEventData* data) {
  auto* dto = EventDataAs<BattleUnitEventDto>(data);
  if (!dto || !isOpen()) return;
  UIBattleUnit* slot = PanelOf(dto->UnitId);
  if (!slot) return;
  if (dto->Kind == "UnitState") {
    slot->UpdateState();
  } else if (dto->Kind == "Buff") {
    slot->UpdateBuffs();
  } else if (dto->Kind == "Skill") {
    slot->ShowSkill(dto->Text);
  } else if (dto->Kind == "Effect") {
    // The text carries the effect's number. Empty text is passed on as -1, and text that does not
    // start with a number becomes 0 through atoi.
    slot->PlayReceiveEffect(dto->Text.empty() ? -1 : std::atoi(dto->Text.c_str()));
  }
}

void BattleWindow::OnLog(ISFEventData* /*data*/) {
  if (isOpen()) BattleReceiveLog();
}

// Adds only the engine's newest line, so it has to run once for each line logged: after two lines
// and a single call, the first of them would not appear.
void BattleWindow::BattleReceiveLog() {
  BattleData* bd = Engine();
  if (!bd || bd->Log.empty()) return;
  auto& line = logTrans->Add<engine::ui::Label>("LogLine", bd->Log.back());
  line.AnchorMinX = 0.0f;
  line.AnchorMaxX = 1.0f;
  line.AnchorMinY = line.AnchorMaxY = 0.0f;
  line.PivotY = 0.0f;
  line.Height = kLogLine;
  line.FontSize = 24.0f;
  line.Wrap = false;
  line.BestFit = true;
  line.MaxFontSize = 24;
  line.MinFontSize = 14;
  line.ScalesBox = false;  // the log keeps its lines inside its panel at any text size
  line.Vertical = engine::ui::VAlign::Middle;
  line.TextColor = Theme::Ink();
  // The oldest line is child 0. It must go at once, because the loop waits for ChildCount to fall:
  // 101 lines become 100 after one pass.
  while (static_cast<int>(logTrans->ChildCount()) > MaxLogNum)
    logTrans->ChildAt(0)->DestroyImmediate();
  LayoutLog();
}

void BattleWindow::LayoutLog() {
  // The newest line at the bottom; older ones above it until the clip cuts them off.
  float y = 0;
  // Children are in order of arrival, so walking backwards gives the newest line Y 0, the one
  // before it 40, then 80. The list shows about 30 lines at once. Testing i before lowering it
  // keeps the unsigned index from wrapping on an empty log.
  for (std::size_t i = logTrans->ChildCount(); i-- > 0;) {
    engine::Node* line = logTrans->ChildAt(i);
    line->Y = y;
    y += kLogLine;
  }
}

// Returns the lines oldest first, the reverse of reading the panel from the bottom up, and
// includes those the clip hides.
std::vector<std::string> BattleWindow::LogLines() const {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < logTrans->ChildCount(); ++i) {
    if (auto* label = dynamic_cast<engine::ui::Label*>(logTrans->ChildAt(i)))
      lines.push_back(label->Text());
  }
  return lines;
}

void BattleWindow::OnFixedUpdate() {
  BattleData* bd = Engine();
  // The time is rewritten only while the battle runs, so a stopped battle keeps the last value
  // shown.
  if (bd && bd->IsRunning() && isOpen()) timeText->SetText(BattleText::Time(bd->TotalTime));
}

std::string BattleWindow::TurnText() const {
  return turnText->Text();
}
std::string BattleWindow::TimeText() const {
  return timeText->Text();
}
std::string BattleWindow::SpeedText() const {
  return speedText->Text();
}
std::string BattleWindow::NowActionText() const {
  return nowActionText->Text();
}

void RegisterBattleTemplates() {
  // Each template is a factory that returns a new window, owned by whoever receives the
  // unique_ptr. The keys are built from WndName, so a renamed window changes its template's key
  // too.
  Templates::Keep(std::string("Prefabs/") + BattleWindow::WndName,
                  [] { return std::make_unique<BattleWindow>(); });
  Templates::Keep(std::string("Prefabs/") + BattleTargetWindow::WndName,
                  [] { return std::make_unique<BattleTargetWindow>(); });
}

}  // namespace tolvarin
