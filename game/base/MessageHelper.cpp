#include "game/base/MessageHelper.h"

#include <utility>

#include "engine/app/NodeRef.h"
#include "engine/base/Log.h"
#include "game/ui/Templates.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/AlertWindow.h"
#include "game/ui/common/CanvasOrder.h"
#include "game/ui/common/ConfirmWindow.h"
#include "game/ui/common/UIInfoPanel.h"

namespace tolvarin {

namespace {

struct State {
  std::deque<MessageHelper::InfoLine> info;
  std::deque<std::string> log;
  std::deque<std::string> alerts;
  std::deque<MessageHelper::Confirm> confirms;
  engine::NodeRef panel;
};

State& Get() {
  static State state;
  return state;
}

template <class Q, class V>
void PushBounded(Q& queue, V&& value, std::size_t bound) {
  queue.push_back(std::forward<V>(value));
  while (queue.size() > bound)
    queue.pop_front();
}

// The message panel of this scene's canvas, made on first use; null without a window manager.
UIInfoPanel* InfoPanel() {
  State& s = Get();
  if (auto* panel = dynamic_cast<UIInfoPanel*>(s.panel.Get());
      panel && !panel->IsPendingDestroy()) {
    return panel;
  }
  engine::ui::Widget* canvas = UIMgr::Canvas();
  if (!canvas) return nullptr;
  engine::Node* node = Templates::Create("Prefabs/UIInfoPanel", *canvas);
  auto* panel = dynamic_cast<UIInfoPanel*>(node);
  if (!panel) {
    if (node) node->Destroy();
    engine::Log::Debug("MessageHelper: the message panel template is missing or not a panel");
    return nullptr;
  }
  panel->Init(MessageHelper::InfoLineCount);
  s.panel = panel->Ref();
  return panel;
}

}  // namespace

void MessageHelper::ShowInfo(const std::string& text, float seconds) {
  if (!IsReceiveInfo) return;
  PushBounded(Get().info, InfoLine{text, seconds}, MaxPendingInfo);
  engine::Log::Debug("info: " + text);
  if (UIInfoPanel* panel = InfoPanel()) {
    RaiseOnCanvas(*panel);
    panel->AddInfo(text, seconds);
  }
}

void MessageHelper::ShowLog(const std::string& text) {
  PushBounded(Get().log, text, MaxLogLines);
}

void MessageHelper::ShowAlert(const std::string& text) {
  PushBounded(Get().alerts, text, MaxPendingDialogs);
  engine::Log::Debug("alert: " + text);
  if (!UIMgr::Instance) return;
  UIMgr::OpenWnd(UIPanelEnum::AlertWindow);
  if (AlertWindow* alert = UIMgr::GetWnd<AlertWindow>()) alert->UIInit(text);
}

void MessageHelper::ShowConfirm(const std::string& text, std::function<void()> onOk,
                                const std::string& title, std::function<void()> onCancel) {
  engine::Log::Debug("confirm: " + text);
  if (UIMgr::Instance) {
    UIMgr::OpenWnd(UIPanelEnum::ConfirmWindow);
    if (ConfirmWindow* confirm = UIMgr::GetWnd<ConfirmWindow>()) {
      PushBounded(Get().confirms, Confirm{text, title, {}, {}}, MaxPendingDialogs);
      confirm->UIInit(text, std::move(onOk), std::move(onCancel), title);
      return;
    }
  }
  PushBounded(Get().confirms, Confirm{text, title, std::move(onOk), std::move(onCancel)},
              MaxPendingDialogs);
}

void MessageHelper::ShowDetailMessage(const std::string& info, const std::string& title) {
  engine::Log::Debug("detail (no detail window yet): " + title + ": " + info);
}

std::deque<MessageHelper::InfoLine>& MessageHelper::PendingInfo() {
  return Get().info;
}
const std::deque<std::string>& MessageHelper::LogLines() {
  return Get().log;
}
std::deque<std::string>& MessageHelper::PendingAlerts() {
  return Get().alerts;
}
std::deque<MessageHelper::Confirm>& MessageHelper::PendingConfirms() {
  return Get().confirms;
}

void MessageHelper::Reset() {
  IsReceiveInfo = true;
  State& s = Get();
  s.info.clear();
  s.log.clear();
  s.alerts.clear();
  s.confirms.clear();
}

void MessageHelper::OnCreated() {
  Singleton<MessageHelper>::OnCreated();
  Reset();
}

void MessageHelper::OnDestroyed() {
  Reset();
  Singleton<MessageHelper>::OnDestroyed();
}

}  // namespace tolvarin
