#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/app/NodeRef.h"
#include "engine/base/OrderedMap.h"
#include "engine/ui/Widget.h"
#include "game/base/Singleton.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/UIPanelEnum.h"
#include "game/ui/UiPresenter.h"

namespace engine::ui {
class Input;
}

namespace tolvarin {

// Makes every window of the main scene from its template the first time it is asked for and
// keeps it until the scene ends. Its canvas holds the three layers, bottom to top: fixed,
// normal, popup. Every operation is static and does nothing (logged) without an instance.
class UIMgr : public Singleton<UIMgr> {
 public:
  using Callback = std::function<void()>;

  UIMgr();
  ~UIMgr() override;

  static BaseWindow* OpenWnd(UIPanelEnum panel, Callback onOpen = {}, Callback onClose = {});
  // Reopens the registered window (its one-shot callbacks replaced by these, empty clears
  // them) or makes it from "Prefabs/" + name. Null when the template is missing.
  static BaseWindow* OpenWnd(std::string_view name, Callback onOpen = {}, Callback onClose = {});
  // Instantiates "Prefabs/" + path and puts it into the layer of its window type. Not
  // registered. Null (logged) when the template is missing or is not a window.
  static BaseWindow* CreateWnd(std::string_view path);
  static void CloseWnd(UIPanelEnum panel);
  static void CloseWnd(std::string_view name);
  static bool IsWndOpen(std::string_view name);

  // The window registered under T's name (T::WndName) if it is a T.
  template <class T>
  static T* GetWnd() {
    return dynamic_cast<T*>(GetWnd(T::WndName));
  }
  static BaseWindow* GetWnd(std::string_view name);

  // Registers a window placed in the scene from the start, unless the name is taken.
  static void AddToDict(UIPanelEnum panel, BaseWindow& window);
  static void AddToDict(std::string_view name, BaseWindow& window);

  // Closes the topmost open closable window (popup layer first, then normal, then fixed).
  // Returns false when there was none.
  static bool CloseTopmost();

  // Esc goes to CloseTopmost from now on (with no manager it leaves the key alone). Null
  // removes the hook again; call that before the input dies.
  static void UseInput(engine::ui::Input* input);

  static engine::ui::Widget* Canvas();
  static engine::ui::Widget* FixedTrans();
  static engine::ui::Widget* NormalTrans();
  static engine::ui::Widget* PopupTrans();
  static engine::ui::Widget* LayerOf(WindowType type);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  engine::OrderedMap<std::string, engine::NodeRef> _allWnds;
  engine::ui::Widget* canvas_ = nullptr;
  engine::ui::Widget* fixed_ = nullptr;
  engine::ui::Widget* normal_ = nullptr;
  engine::ui::Widget* popup_ = nullptr;
  // Installed while this manager lives, so the rules reach the screen through it.
  UiPresenter presenter_;
};

}  // namespace tolvarin
