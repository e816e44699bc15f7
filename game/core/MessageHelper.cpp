/*
 * Keeps four bounded message queues in one static State: the Show functions append, the Pending
 * functions hand out the queues themselves, and Reset empties them. The component's creation and
 * destruction both reset, so no message outlives the scene object.
 */
#include "game/core/MessageHelper.h"

#include <utility>

#include "engine/base/Log.h"

namespace tolvarin {

namespace {

struct State {
  std::deque<MessageHelper::InfoLine> info;
  std::deque<std::string> log;
  std::deque<std::string> alerts;
  std::deque<MessageHelper::Confirm> confirms;
};

State& Get() {
  static State state;
  return state;
}

// Drops the oldest entries once the bound is passed: with a bound of 3, a fourth push removes the
// first.
template <class Q, class V>
void PushBounded(Q& queue, V&& value, std::size_t bound) {
  queue.push_back(std::forward<V>(value));
  while (queue.size() > bound)
    queue.pop_front();
}

}  // namespace

void MessageHelper::ShowInfo(const std::string& text, float seconds) {
  // The switch silences info lines only; logs, alerts and confirms are still queued.
  if (!IsReceiveInfo) return;
  PushBounded(Get().info, InfoLine{text, seconds}, MaxPendingInfo);
  engine::Log::Debug("info: " + text);
}

void MessageHelper::ShowLog(const std::string& text) {
  PushBounded(Get().log, text, MaxLogLines);
}

void MessageHelper::ShowAlert(const std::string& text) {
  PushBounded(Get().alerts, text, MaxPendingDialogs);
  engine::Log::Debug("alert: " + text);
}

void MessageHelper::ShowConfirm(const std::string& text, std::function<void()> onOk,
                                const std::string& title, std::function<void()> onCancel) {
  // A confirm pushed out by newer ones is destroyed without either callback being run.
  PushBounded(Get().confirms, Confirm{text, title, std::move(onOk), std::move(onCancel)},
              MaxPendingDialogs);
  engine::Log::Debug("confirm: " + text);
}

// Returns the live queue, so whatever a caller removes is gone for everyone.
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
