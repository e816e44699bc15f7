#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/base/UtilityHelper.h"
#include "game/ui/common/CommonInput.h"

namespace tolvarin {

struct EquipmentBase;
class LoadingOverlay;
class SelectWindow;
class MyProcess;

// The entry point other screens use for the common dialogs and the loading overlay.
class InteractUtility {
 public:
  // Opens the progress bar and queues the request on it (see MyProcess). Null, and the
  // action never runs, without a window manager.
  static MyProcess* CreateProcess(std::string str, float time, std::function<void()> action = {},
                                  std::string Anim = {});
  // A fresh input box in the popup layer; null without a window manager.
  static CommonInput* CreateInput(std::string panelTitle, std::string initNum, std::string title,
                                  CommonInput::ChangeAction oninputchange,
                                  CommonInput::ConfirmAction onconfirm);

  // The choice window over the named items (an unknown name is skipped, logged); null without
  // a window manager.
  static SelectWindow* CreateItemList(const std::vector<std::string>& names,
                                      std::function<void(int)> action, bool canRemove = false,
                                      bool isAutoUse = false, const std::string& title = {});
  // The same over pieces of the player's equipment by instance id.
  static SelectWindow* CreateEquipList(const std::vector<int>& pieceIds,
                                       std::function<void(const EquipmentBase*)> action,
                                       bool canRemove = false, bool isAutoUse = false,
                                       const std::string& title = {});

  // The loading overlay over the whole main canvas. Asked for before the window manager
  // exists (the game manager starts loading first), it appears at the next call of any of
  // these once there is a canvas; the progress and text set meanwhile are kept.
  static void StartLoading();
  static void StopLoading();
  static void SetLoadingProgress(float progress);
  static void SetLoadingText(std::string text);
  // The overlay on the canvas now, or null.
  static LoadingOverlay* Loading();
  // Whether the overlay is wanted (shown, or waiting for a canvas).
  static bool IsLoading();

  // A shuffled copy, with 0 < num < count only its first num; the input is left as it is.
  // The same shuffle as UtilityHelper's.
  template <class T>
  static std::vector<T> RandomList(const std::vector<T>& inputList, int num) {
    return UtilityHelper::RandomList(inputList, num);
  }
};

}  // namespace tolvarin
