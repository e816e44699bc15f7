#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "game/ui/common/CommonInput.h"

namespace tolvarin {

class LoadingOverlay;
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

  // A shuffled copy: for k from the last position down to the first, a position j in [0, k]
  // is drawn and the elements at j and k swap. With 0 < num < count only the first num come
  // back. The input is left as it is.
  template <class T>
  static std::vector<T> RandomList(const std::vector<T>& inputList, int num) {
    std::vector<T> list = inputList;
    for (std::size_t k = list.size(); k-- > 0;) {
      const auto j = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(k) + 1));
      using std::swap;
      swap(list[j], list[k]);
    }
    if (num > 0 && static_cast<std::size_t>(num) < list.size()) {
      list.erase(list.begin() + num, list.end());
    }
    return list;
  }
};

}  // namespace tolvarin
