#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/base/Singleton.h"

namespace tolvarin {

// The entry points every rule uses to tell the player something. The state is static so rules
// and scripts can call in without a scene; the manager node resets it when the main scene is
// built, so nothing of an earlier game leaks into the next one.
//
// With a window manager in the scene, lines go to the transient message panel (made on the main
// canvas on first use) and alerts and confirmations to their dialogs at once. Every accepted
// line and alert is also recorded in PendingInfo() / PendingAlerts() (bounded), so rules, tools
// and tests can read what the player was told with or without a screen. Without a window
// manager confirmations wait in PendingConfirms() with their callbacks for whoever answers
// them; with one the dialog holds the callbacks and the record keeps only text and title, so
// no request can be answered twice. A confirmation's callbacks never run here.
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
  // Line slots of the transient message panel.
  static constexpr int InfoLineCount = 15;

  // Whether transient lines are accepted; a line offered while this is false is dropped.
  static inline bool IsReceiveInfo = true;

  static void ShowInfo(const std::string& text, float seconds = 1.5f);
  // The silent channel: kept for inspection, never shown.
  static void ShowLog(const std::string& text);
  // Console and notification lines have no display in this game: accepted and dropped.
  static void ShowConsole(const std::string& /*text*/) {}
  static void ShowNotification(const std::string& /*text*/, int /*type*/, float /*seconds*/) {}
  static void ShowAlert(const std::string& text);
  static void ShowConfirm(const std::string& text, std::function<void()> onOk,
                          const std::string& title = "", std::function<void()> onCancel = {});
  // Text with pictures (resource paths) in the detail window; an empty title clears the
  // window's. Without a screen the text goes to the developer log.
  static void ShowDetailMessage(const std::string& info, const std::string& title = "",
                                const std::vector<std::string>& pictures = {});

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
