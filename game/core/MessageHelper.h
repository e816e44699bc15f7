#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

#include "game/core/Singleton.h"

namespace tolvarin {

// The entry points every rule uses to tell the player something. The state is static so rules
// and scripts can call in without a scene; the manager node resets it when the main scene is
// built, so nothing of an earlier game leaks into the next one.
//
// Nothing here draws: transient lines wait in PendingInfo() until the message panel drains them,
// and alerts and confirmations wait in PendingAlerts() / PendingConfirms() for the dialogs. A
// confirmation's callbacks run only when a dialog answers it, never here.
class MessageHelper : public Singleton<MessageHelper> {
 public:
  struct InfoLine {
    std::string Text;
    float Seconds = 1.5f;
  };
  struct Confirm {
    std::string Text;
    std::string Title;
    std::function<void()> OnOk;
    std::function<void()> OnCancel;
  };

  // Bounds of the queues, so a game running without a panel (headless) cannot grow them forever;
  // the oldest entry gives way.
  static constexpr std::size_t MaxPendingInfo = 64;
  static constexpr std::size_t MaxLogLines = 200;
  static constexpr std::size_t MaxPendingDialogs = 16;

  // Whether transient lines are accepted; a line offered while this is false is dropped.
  static inline bool IsReceiveInfo = true;

  static void ShowInfo(const std::string& text, float seconds = 1.5f);
  // The silent channel: kept for inspection, never shown.
  static void ShowLog(const std::string& text);
  static void ShowAlert(const std::string& text);
  static void ShowConfirm(const std::string& text, std::function<void()> onOk,
                          const std::string& title = "", std::function<void()> onCancel = {});

  static std::deque<InfoLine>& PendingInfo();
  static const std::deque<std::string>& LogLines();
  static std::deque<std::string>& PendingAlerts();
  static std::deque<Confirm>& PendingConfirms();

  // Back to the state of a fresh main scene: lines accepted, every queue empty.
  static void Reset();

 protected:
  void OnCreated() override;
  // Pending confirmations may hold callbacks into the scene being torn down.
  void OnDestroyed() override;
};

}  // namespace tolvarin
