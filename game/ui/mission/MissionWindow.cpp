/*
 * Lists the session's saved missions by tab and shows the chosen one in detail. Opening the window
 * sends a panel event to "Mission"; OnPanel answers it with UpdateUI, where a change of tab ends
 * as well. UpdateUI rebuilds the rows for tab_, settles selected_ and calls ShowDetail, which a
 * click on a row reaches through Select. ShowDetail also sets goalScene_, which decides whether
 * the go button is shown and where GoToGoal leads.
 */
#include "game/ui/mission/MissionWindow.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "game/activities/XuanShangData.h"
#include "game/base/ContentNames.h"
#include "game/base/EventData.h"
#include "game/base/ObjectQuality.h"
#include "game/items/InventoryMgr.h"
#include "game/session/GameMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"
#include "game/world/Mission.h"
#include "game/world/MissionManager.h"
#include "game/world/MissionSave.h"
#include "game/world/MissionState.h"
#include "game/world/WorldMgr.h"

namespace tolvarin {
namespace {

constexpr float kCardWidth = 2200.0f;
constexpr float kCardHeight = 1260.0f;
constexpr float kListWidth = 760.0f;
constexpr float kRowHeight = 84.0f;
constexpr float kRowSpacing = 14.0f;
constexpr float kTop = 250.0f;

// A failed mission counts as done, so it shares the last tab with the completed ones and is told
// apart by its red mark.
bool IsDone(const MissionSave& save) {
  return save.MissionState == MissionState::COMPLETED || save.MissionState == MissionState::FAILD;
}

// The order of the tests puts each mission in exactly one tab: a finished main mission is under
// Done, and a main mission that can be repeated is still under Main.
MissionWindow::Tab TabOf(const Mission& mission, const MissionSave& save) {
  if (IsDone(save)) return MissionWindow::Tab::Done;
  if (mission.MissionType == MissionType::MAIN) return MissionWindow::Tab::Main;
  if (mission.CanRepeated()) return MissionWindow::Tab::Repeat;
  return MissionWindow::Tab::Side;
}

// An empty colour gives the plain text, without an empty tag; "red" and "(失败)" give
// "<color=red>(失败)</color>".
std::string Colored(const std::string& color, const std::string& text) {
  if (color.empty()) return text;
  return "<color=" + color + ">" + text + "</color>";
}

// Placeholders are only parsed while a GameMgr exists; without one the text is shown as written.
std::string Expand(const std::string& text) {
  return GameMgr::Instance != nullptr ? GameMgr::ParseGameString(text) : text;
}

}  // namespace

MissionWindow::MissionWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, kCardWidth, kCardHeight);
  DialogLook::AddTitle(card, "Title").SetText("任务");
  auto& group = card.Add<engine::ui::ToggleGroup>("Tabs");
  // The index is cast to Tab in the listener and used for TabTexts, so the texts and the Tab
  // values must keep the same order.
  for (int i = 0; i < 4; ++i) {
    auto& tab = card.Add<engine::ui::Toggle>("Tab" + std::to_string(i), TabTexts[i], i == 0);
    tab.AnchorMinX = tab.AnchorMaxX = 0.0f;
    tab.AnchorMinY = tab.AnchorMaxY = 1.0f;
    tab.PivotX = 0.0f;
    tab.PivotY = 1.0f;
    tab.X = 72.0f + static_cast<float>(i) * 330.0f;
    tab.Y = -130.0f;
    tab.Width = 300.0f;
    tab.Height = 88.0f;
    if (engine::ui::Label* label = tab.GetLabel()) label->FontSize = engine::ui::Theme::BodySize;
    tab.SetGroup(&group);
    tab.AddChangeListener([this, i](bool on) {
      // The toggle that goes off reports a change too; ignoring it keeps one click from refreshing
      // the list for the tab being left.
      if (on) ShowTab(static_cast<Tab>(i));
    });
    tabs_.push_back(tab.Ref());
  }

  auto& list = card.Add<engine::ui::ScrollView>("List");
  list.AnchorMinX = list.AnchorMaxX = 0.0f;
  list.AnchorMinY = list.AnchorMaxY = 1.0f;
  list.PivotX = 0.0f;
  list.PivotY = 1.0f;
  list.X = 72.0f;
  list.Y = -kTop;
  list.Width = kListWidth;
  list.Height = kCardHeight - kTop - 60.0f;
  // rows_ is a plain pointer into the scroll view and UpdateUI uses it unchecked, so this content
  // must not be replaced while the window lives.
  rows_ = &list.ReplaceContent<engine::ui::VerticalLayout>("Rows");
  rows_->Spacing = kRowSpacing;
  rows_->Width = kListWidth;
  list_ = list.Ref();

  auto& detailPanel = card.Add<engine::ui::Panel>("DetailPanel");
  detailPanel.AnchorMinX = detailPanel.AnchorMaxX = 0.0f;
  detailPanel.AnchorMinY = detailPanel.AnchorMaxY = 1.0f;
  detailPanel.PivotX = 0.0f;
  detailPanel.PivotY = 1.0f;
  detailPanel.X = 72.0f + kListWidth + 48.0f;
  detailPanel.Y = -kTop;
  // The panel takes the rest of the card: X is 72 + 760 + 48 = 880, so the width is 2200 - 880 -
  // 72 = 1248. X has to be set before this line.
  detailPanel.Width = kCardWidth - detailPanel.X - 72.0f;
  detailPanel.Height = kCardHeight - kTop - 60.0f;
  detailPanel.Fill = engine::Color{1.0f, 1.0f, 1.0f, 0.55f};
  auto& detail = detailPanel.Add<engine::ui::Label>("Detail");
  detail.AnchorMinX = detail.AnchorMinY = 0.0f;
  detail.AnchorMaxX = detail.AnchorMaxY = 1.0f;
  detail.X = 40.0f;
  detail.Y = -40.0f;
  detail.Width = -80.0f;
  // The label stretches with the panel, less 160: 40 above and 120 below, which is the button's 88
  // plus its offset of 32, so long text stays clear of it.
  detail.Height = -160.0f;
  detail.PivotX = 0.0f;
  detail.PivotY = 1.0f;
  detail.FontSize = engine::ui::Theme::BodySize;
  detail.Wrap = true;
  detail_ = detail.Ref();

  auto& go = detailPanel.Add<engine::ui::Button>("GoButton", GoText);
  go.AnchorMinX = go.AnchorMaxX = 1.0f;
  go.AnchorMinY = go.AnchorMaxY = 0.0f;
  go.PivotX = 1.0f;
  go.PivotY = 0.0f;
  go.X = -40.0f;
  go.Y = 32.0f;
  go.Width = 360.0f;
  go.Height = 88.0f;
  go.AddListener([this] { GoToGoal(); });
  // Hidden until ShowDetail finds a scene to go to.
  go.SetActive(false);
  go_ = go.Ref();

  auto& bounty = card.Add<engine::ui::Button>("BountyButton", "悬赏");
  bounty.AnchorMinX = bounty.AnchorMaxX = 1.0f;
  bounty.AnchorMinY = bounty.AnchorMaxY = 1.0f;
  bounty.PivotX = bounty.PivotY = 1.0f;
  bounty.X = -72.0f;
  bounty.Y = -130.0f;
  bounty.Width = 200.0f;
  bounty.Height = 88.0f;
  bounty.AddListener([] { UIMgr::OpenWnd("XuanShangWindowSimple"); });
  bounty.SetActive(false);
  bounty_ = bounty.Ref();

  AddCloseButton();
}

void MissionWindow::OnCreated() {
  BaseWindow::OnCreated();
  // The listener is bound to this window, so the subscription is dropped in OnDestroyed before the
  // base class tears down.
  panelEvents_ = EventSubscription(EventManager::Listener::Of(this, &MissionWindow::OnPanel),
                                   {EventCode::EVENT_PANEL});
}

void MissionWindow::OnDestroyed() {
  panelEvents_.Reset();
  BaseWindow::OnDestroyed();
}

void MissionWindow::OnOpen() {
  BaseWindow::OnOpen();
  // The bounty button appears only while at least one bounty is accepted; without a session it
  // stays hidden.
  bool bounty = false;
  if (GameMgr::Instance != nullptr) {
    for (const XuanShangData& x : GameMgr::RtData().XuanShangs) {
      if (x.State == MissionState::ACCEPTED) bounty = true;
    }
  }
  if (engine::Node* b = bounty_.Get()) b->SetActive(bounty);
  // The list is filled through the same event that other code can send to refresh it, so OnPanel
  // is the one place that reacts.
  EventCommonDto dto;
  dto.Receiver = "Mission";
  dto.Action = "All";
  EventManager::DispachEvent(EventCode::EVENT_PANEL, &dto);
}

void MissionWindow::OnPanel(ISFEventData* data) {
  const auto* dto = dynamic_cast<const EventCommonDto*>(data);
  // A null event or one of another type fails the cast and is ignored, as are panel events meant
  // for other receivers.
  if (dto == nullptr || dto->Receiver != "Mission" || dto->Action != "All") return;
  UpdateUI();
}

void MissionWindow::ShowTab(Tab tab) {
  // Set before UpdateUI, which filters the missions by it. The toggles below are changed without
  // notice, since a notified change would call back into ShowTab.
  tab_ = tab;
  const auto index = static_cast<std::size_t>(tab);
  if (index < tabs_.size()) {
    if (auto* toggle = dynamic_cast<engine::ui::Toggle*>(tabs_[index].Get())) {
      toggle->SetIsOnWithoutNotify(true);
      // The group turns the others off only on a notified change.
      for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (i == index) continue;
        if (auto* other = dynamic_cast<engine::ui::Toggle*>(tabs_[i].Get())) {
          other->SetIsOnWithoutNotify(false);
        }
      }
    }
  }
  UpdateUI();
}

void MissionWindow::UpdateUI() {
  entries_.clear();
  // The loop counts on Destroy leaving the child in the list for now; were it taken out at once,
  // the index would skip every second row. Switching the row off first hides it and keeps it from
  // being pressed in the meantime.
  for (std::size_t i = 0; i < rows_->ChildCount(); ++i) {
    engine::Node* old = rows_->ChildAt(i);
    old->SetActive(false);
    old->Destroy();
  }
  if (GameMgr::Instance == nullptr) return;
  for (const auto& [name, save] : GameMgr::RtData().Missions) {
    // The save holds only names and progress; type, colour and rewards come from the definition,
    // so a saved mission without one cannot be shown.
    const Mission* mission = MissionManager::GetOriMission(name);
    if (mission == nullptr) {
      engine::Log::Debug("MissionWindow: the saved mission " + name +
                         " has no definition; skipped");
      continue;
    }
    if (TabOf(*mission, save) != tab_) continue;
    entries_.push_back(name);
    std::string text =
        Colored(mission->GetMissionColor(), "[" + mission->GetMissionType() + "]") + " " + name;
    if (save.MissionState == MissionState::FAILD) text += Colored("red", "(失败)");
    // The name is already in entries_, so size - 1 is the row's own index: the first shown is
    // "Mission0", and skipped missions leave no gap.
    auto& row = rows_->Add<engine::ui::Button>("Mission" + std::to_string(entries_.size() - 1));
    row.SetText(text);
    row.Width = kListWidth;
    row.Height = kRowHeight;
    // The name is copied because the listener outlives this loop and its reference into the saved
    // missions.
    row.AddListener([this, n = name] { Select(n); });
  }
  const auto count = static_cast<float>(entries_.size());
  // Three rows need 3 * 84 + 2 * 14 = 280. The test for an empty list avoids a height of -14.
  rows_->Height = count * kRowHeight + (count > 0 ? (count - 1) * kRowSpacing : 0.0f);
  rows_->MarkLayoutDirty();
  // A refresh keeps the player's choice as long as it is still in this tab; otherwise the first
  // mission is chosen, or none when the tab is empty.
  if (std::find(entries_.begin(), entries_.end(), selected_) == entries_.end()) {
    selected_ = entries_.empty() ? "" : entries_.front();
  }
  ShowDetail();
}

void MissionWindow::Select(const std::string& name) {
  // Only the detail is rewritten. The rows stay, including the one whose listener is running this
  // call.
  selected_ = name;
  ShowDetail();
}

// A completed mission shows its description; a failed one still shows the goal of the step it had
// reached.
std::string MissionWindow::GoalLine(const Mission& mission, const MissionSave& save) {
  if (save.MissionState == MissionState::COMPLETED) return Expand(mission.Description);
  return "当前目标:" + Expand(MissionManager::StepGoal(mission, save.Step));
}

std::string MissionWindow::RewardText(const Mission& mission) {
  const MissionReward& r = mission.Rewards;
  std::vector<std::string> parts;
  // Amounts of zero are left out, so 100 experience and 50 money alone read "经验+100  金钱+50".
  if (r.EXP != 0) parts.push_back("经验+" + std::to_string(r.EXP));
  if (r.Money != 0) parts.push_back("金钱+" + std::to_string(r.Money));
  if (r.Fame != 0) parts.push_back("声望+" + std::to_string(r.Fame));
  if (r.Good != 0) parts.push_back("善恶+" + std::to_string(r.Good));
  for (const StringToInt& item : r.Items) {
    // The coloured name is used when the item is known; otherwise, or without a session, the key
    // itself is shown.
    const ItemBase* base = GameMgr::Instance != nullptr ? InventoryMgr::GetItem(item.Key) : nullptr;
    parts.push_back((base != nullptr ? base->ColorName() : item.Key) + "*" +
                    std::to_string(item.Value));
  }
  for (const StringToInt& equip : r.Equipments) {
    std::string quality;
    // For equipment the value is a quality, not a count. It is checked against the enum's range
    // before the cast, and outside it the name stands alone.
    if (equip.Value >= 0 && equip.Value <= static_cast<int>(ObjectQuality::PERFECT)) {
      quality = InventoryMgr::QualityName(static_cast<ObjectQuality>(equip.Value));
    }
    parts.push_back(equip.Key + (quality.empty() ? "" : "(" + quality + ")"));
  }
  for (const StringToInt& feeling : r.Feelings) {
    parts.push_back(feeling.Key + "好感度+" + std::to_string(feeling.Value));
  }
  if (parts.empty()) return "无";
  std::string text;
  for (const std::string& p : parts)
    text += (text.empty() ? "" : "  ") + p;
  return text;
}

// Finds the scene in the first talk of the current step that is named kSceneEntry and has text.
// Missions that are not accepted have no place to go, and an empty result hides the go button.
std::string MissionWindow::StepScene(const Mission& mission, const MissionSave& save) {
  if (save.MissionState != MissionState::ACCEPTED) return "";
  for (const MissionTalk& talk : mission.Talks) {
    if (talk.Step != save.Step) continue;
    if (talk.Name == names::kSceneEntry && !talk.Str.empty()) return talk.Str;
  }
  return "";
}

void MissionWindow::ShowDetail() {
  // Cleared first, so a selection without a mission cannot keep the scene of the one shown before.
  goalScene_.clear();
  std::string text;
  const MissionSave* save = MissionManager::GetMissonSave(selected_);
  // The definition is looked up only when a save exists, so a mission that is not null means save
  // can be used below.
  const Mission* mission = save != nullptr ? MissionManager::GetOriMission(selected_) : nullptr;
  if (mission != nullptr) {
    text = Colored(mission->GetMissionColor(), mission->GetMissionType()) + "  " + selected_;
    if (save->MissionState == MissionState::FAILD) text += Colored("red", "(失败)");
    text += "\n\n" + GoalLine(*mission, *save);
    text += "\n\n任务奖励：" + RewardText(*mission);
    for (const StringToInt& special : mission->Conditions.NeedSpecials) {
      // The two times belong to opposite states: the refresh time shows while the mission is not
      // accepted, the time limit only while it is. Both read as value so far over value needed,
      // such as "(5/24)小时".
      if (special.Key == names::kRefreshTime && save->MissionState != MissionState::ACCEPTED) {
        text += "\n任务刷新时间:(" +
                std::to_string(MissionManager::CheckTrigger(selected_, special.Key)) + "/" +
                std::to_string(special.Value) + ")小时";
      }
      if (special.Key == names::kTimeLimit && save->MissionState == MissionState::ACCEPTED) {
        text += "\n任务完成时限:(" +
                std::to_string(MissionManager::CheckTrigger(selected_, special.Key)) + "/" +
                std::to_string(special.Value) + ")小时";
      }
    }
    goalScene_ = StepScene(*mission, *save);
  } else {
    text = "没有任务";
  }
  SetTextOf(detail_, text);
  if (engine::Node* go = go_.Get()) go->SetActive(!goalScene_.empty());
}

std::string MissionWindow::DetailText() const {
  return TextOf(detail_);
}

void MissionWindow::GoToGoal() {
  if (goalScene_.empty()) return;
  // Copied before Close, so the scene switch does not depend on what closing does to the window's
  // members.
  const std::string scene = goalScene_;
  Close();
  WorldMgr::SwitchScene(scene, true, true);
}

}  // namespace tolvarin
