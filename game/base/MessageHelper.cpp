/*
 * Records what the player is told in bounded queues and hands info lines, alerts, confirmations
 * and details to the current GamePresenter. Queued entries are made before the presenter is
 * called, so they exist whether or not something is shown. One static State holds the queues, and
 * Reset empties them both when the manager is created and when it is destroyed. Log lines go no
 * further than their queue, while detail texts are not queued at all.
 */
#include "game/base/MessageHelper.h"

#include <utility>

#include "engine/base/Log.h"
#include "game/base/GamePresenter.h"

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

template <class Q, class V>
void PushBounded(Q& queue, V&& value, std::size_t bound) {
  queue.push_back(std::forward<V>(value));
  // Trimmed after the push, so the newest entry stays: with a bound of 16, the seventeenth alert
  // pushes out the first.
  while (queue.size() > bound)
    queue.pop_front();
}

}  // namespace

void MessageHelper::ShowInfo(const std::string& text, float seconds) {
  // Tested first, so a refused line leaves no record and no debug text either.
  if (!IsReceiveInfo) return;
  PushBounded(Get().info, InfoLine{text, seconds}, MaxPendingInfo);
  engine::Log::Debug("info: " + text);
  GamePresenter::Current().ShowInfo(text, seconds);
}

void MessageHelper::ShowLog(const std::string& text) {
  PushBounded(Get().log, text, MaxLogLines);
}

void MessageHelper::ShowAlert(const std::string& text) {
  PushBounded(Get().alerts, text, MaxPendingDialogs);
  engine::Log::Debug("alert: " + text);
  GamePresenter::Current().ShowAlert(text);
}

void MessageHelper::ShowConfirm(const std::string& text, std::function<void()> onOk,
                                const std::string& title, std::function<void()> onCancel) {
  engine::Log::Debug("confirm: " + text);
  // Shown, the dialog holds the callbacks and the record keeps the text only, so no request can
  // be answered twice; not shown, the record keeps the callbacks for whoever answers it.
  auto& confirms = Get().confirms;
  PushBounded(confirms, Confirm{text, title, {}, {}}, MaxPendingDialogs);
  // Passes the callbacks without moving them, because after a false result they are still needed
  // for the record below.
  if (GamePresenter::Current().ShowConfirm(text, onOk, title, onCancel)) return;
  // PendingConfirms() hands out this same queue, so it may have been emptied during the presenter
  // call, and back() on an empty deque is undefined.
  if (!confirms.empty()) {
    confirms.back().OnOk = std::move(onOk);
    confirms.back().OnCancel = std::move(onCancel);
  }
}

void MessageHelper::ShowDetailMessage(const std::string& info, const std::string& title,
                                      const std::vector<std::string>& pictures) {
  if (GamePresenter::Current().ShowDetail(info, title, pictures)) return;
  engine::Log::Debug("detail (no detail window): " + title + ": " + info);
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
  // Drops the queued callbacks, with whatever they captured, before the base class handles the
  // destruction.
  Reset();
  Singleton<MessageHelper>::OnDestroyed();
}

}  // namespace tolvarin
