/*
 * Creates windows from templates, remembers them by name and stacks them in three layers under one
 * canvas. OpenWnd looks a name up through GetWnd, falls back to CreateWnd and then opens the
 * result, so a closed window is reused with its state. The registry holds NodeRefs while the
 * layers own the nodes, so each lookup has to check that the window is still alive. Esc arrives
 * through UseInput and walks the layers from the top in CloseTopmost.
 */
#include "game/ui/UIMgr.h"

#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "engine/ui/Input.h"
#include "game/base/Templates.h"
#include "game/ui/EscapeClosable.h"
#include "game/ui/UiTemplates.h"
#include "game/ui/activities/ActivityTemplates.h"
#include "game/ui/battle/BattleWindow.h"
#include "game/ui/character/PeopleTemplates.h"
#include "game/ui/common/CommonTemplates.h"
#include "game/ui/common/DialogKeys.h"
#include "game/ui/detail/DetailTemplates.h"
#include "game/ui/inventory/InventoryTemplates.h"
#include "game/ui/log/LogTemplates.h"
#include "game/ui/main/MainTemplates.h"
#include "game/ui/minigame/MinigameTemplates.h"
#include "game/ui/mission/MissionTemplates.h"
#include "game/ui/mix/MixTemplates.h"
#include "game/ui/save/SaveTemplates.h"
#include "game/ui/select/SelectWindowTemplates.h"
#include "game/ui/steal/StealTemplates.h"
#include "game/ui/title/CarouselKeys.h"
#include "game/ui/title/TitleTemplates.h"
#include "game/ui/trade/TradeTemplates.h"
#include "game/ui/widgets/PointerInput.h"
#include "game/ui/widgets/WidgetTemplates.h"

namespace tolvarin {
namespace {

// Belongs to the program rather than to a manager, so the Esc hook survives a change of scene. The
// input is not owned.
engine::ui::Input* escapeInput = nullptr;

void Stretch(engine::Node& node) {
  node.AnchorMinX = node.AnchorMinY = 0.0f;
  node.AnchorMaxX = node.AnchorMaxY = 1.0f;
  node.X = node.Y = node.Width = node.Height = 0.0f;
}

engine::ui::Widget& AddLayer(engine::Node& parent, std::string name) {
  auto& layer = parent.Add<engine::ui::Widget>(std::move(name));
  Stretch(layer);
  return layer;
}

UIMgr* Mgr(std::string_view what) {
  if (!UIMgr::Instance) engine::Log::Debug("UIMgr." + std::string(what) + ": no window manager");
  return UIMgr::Instance;
}

}  // namespace

UIMgr::UIMgr() {
  SetName("UIMgr");
  // Its children are laid out over the whole canvas.
  Stretch(*this);
  canvas_ = &Add<engine::ui::Widget>("Canvas");
  Stretch(*canvas_);
  // The order of creation is the stacking order, so the popup layer has to be added last.
  fixed_ = &AddLayer(*canvas_, "FixedLayer");
  normal_ = &AddLayer(*canvas_, "NormalLayer");
  popup_ = &AddLayer(*canvas_, "PopupLayer");
}

// OpenWnd can build only windows whose templates are registered, so a new group of windows needs
// its registration here before anything opens one.
void UIMgr::OnCreated() {
  Singleton::OnCreated();
  RegisterUiTemplates();
  RegisterCommonTemplates();
  RegisterWidgetTemplates();
  RegisterLogTemplates();
  RegisterMainTemplates();
  RegisterSaveTemplates();
  RegisterActivityTemplates();
  RegisterTitleTemplates();
  RegisterSelectWindowTemplates();
  RegisterDetailTemplates();
  RegisterInventoryTemplates();
  RegisterMinigameTemplates();
  RegisterBattleTemplates();
  RegisterTradeTemplates();
  RegisterMixTemplates();
  RegisterPeopleTemplates();
  RegisterMissionTemplates();
  RegisterStealTemplates();
  GamePresenter::Install(presenter_);
}

// presenter_ is a member and dies with the manager, so it is taken out here as well as in
// OnDestroyed(), whichever way the manager ends.
UIMgr::~UIMgr() {
  GamePresenter::Remove(presenter_);
}

void UIMgr::OnDestroyed() {
  GamePresenter::Remove(presenter_);
  Singleton::OnDestroyed();
}

void UIMgr::UseInput(engine::ui::Input* input) {
  // The handler is cleared on the old input, so this has to happen before the pointer is
  // overwritten.
  if (!input && escapeInput) escapeInput->SetEscapeHandler({});
  escapeInput = input;
  // The hook reaches whichever manager lives at the time, so scenes may come and go.
  if (escapeInput) escapeInput->SetEscapeHandler([] { return CloseTopmost(); });
  // Tips and pointer-following elements read the same input; Enter answers the top dialog.
  PointerInput::Use(input);
  UseDialogKeys(input);
  UseCarouselKeys(input);
}

BaseWindow* UIMgr::OpenWnd(UIPanelEnum panel, Callback onOpen, Callback onClose) {
  // A panel value without a name yields an empty string, which is logged here instead of being
  // looked up as a window.
  const std::string_view name = PanelName(panel);
  if (name.empty()) {
    engine::Log::Debug("UIMgr.OpenWnd: " + std::to_string(static_cast<int>(panel)) +
                       " names no window");
    return nullptr;
  }
  return OpenWnd(name, std::move(onOpen), std::move(onClose));
}

BaseWindow* UIMgr::OpenWnd(std::string_view name, Callback onOpen, Callback onClose) {
  UIMgr* mgr = Mgr("OpenWnd");
  if (!mgr) return nullptr;
  const std::string key(name);
  BaseWindow* window = GetWnd(key);
  if (!window) {
    // A registered window that was destroyed by someone else is made again.
    mgr->_allWnds.Remove(key);
    window = CreateWnd(key);
    if (!window) return nullptr;
    // Registered only after creation succeeded, so a failed attempt leaves no entry and the next
    // call tries the template again.
    mgr->_allWnds.Set(key, window->Ref());
  }
  // Both callbacks must be in place before opening, because Open() consumes OnOpenAction during
  // the call. OnCloseAction waits for the close. On a window that is already open, the earlier
  // close callback is dropped without running.
  window->OnOpenAction = std::move(onOpen);
  window->OnCloseAction = std::move(onClose);
  window->OpenOrClose(true);
  return window;
}

BaseWindow* UIMgr::CreateWnd(std::string_view path) {
  UIMgr* mgr = Mgr("CreateWnd");
  if (!mgr) return nullptr;
  // The name "UIMain" becomes "Prefabs/UIMain", the key under which the template is looked up.
  const std::string full = "Prefabs/" + std::string(path);
  std::unique_ptr<engine::Node> node = Templates::Instantiate(full);
  if (!node) {
    engine::Log::Debug("UIMgr: no window template " + full);
    return nullptr;
  }
  // This pointer stays valid when the node is moved into its layer, since only the ownership
  // changes hands. On the early return below, the unique_ptr destroys the node instead.
  auto* window = dynamic_cast<BaseWindow*>(node.get());
  if (!window) {
    engine::Log::Debug("UIMgr: template " + full + " is not a window");
    return nullptr;
  }
  if (window->Name().empty()) window->SetName(std::string(path));
  LayerOf(window->windowType)->AddChild(std::move(node));
  return window;
}

void UIMgr::CloseWnd(UIPanelEnum panel) {
  CloseWnd(PanelName(panel));
}

void UIMgr::CloseWnd(std::string_view name) {
  // A name without a live window is ignored silently. The closed window stays registered, which is
  // what lets OpenWnd reuse it.
  if (BaseWindow* window = GetWnd(name)) window->Close();
}

bool UIMgr::IsWndOpen(std::string_view name) {
  const BaseWindow* window = GetWnd(name);
  // A window waiting for its delayed close still counts as open until FinishClose() has run.
  return window && window->isOpen();
}

BaseWindow* UIMgr::GetWnd(std::string_view name) {
  if (!Instance) return nullptr;
  const engine::NodeRef* ref = Instance->_allWnds.Find(std::string(name));
  if (!ref) return nullptr;
  auto* window = dynamic_cast<BaseWindow*>(ref->Get());
  // A window marked for destruction counts as gone, so OpenWnd makes a new one instead of
  // reopening a node about to vanish.
  return window && !window->IsPendingDestroy() ? window : nullptr;
}

void UIMgr::AddToDict(UIPanelEnum panel, BaseWindow& window) {
  AddToDict(PanelName(panel), window);
}

void UIMgr::AddToDict(std::string_view name, BaseWindow& window) {
  UIMgr* mgr = Mgr("AddToDict");
  if (!mgr || name.empty()) return;
  const std::string key(name);
  // The first live window keeps the name. An entry whose window has died is replaced.
  if (GetWnd(key)) return;
  mgr->_allWnds.Remove(key);
  mgr->_allWnds.Set(key, window.Ref());
}

bool UIMgr::CloseTopmost() {
  if (!Instance) return false;
  for (engine::ui::Widget* layer : {Instance->popup_, Instance->normal_, Instance->fixed_}) {
    // The last child is the topmost, so the walk goes backwards: 3 children give 2, 1, 0. Testing
    // before the decrement keeps the unsigned index from wrapping when a layer is empty.
    for (std::size_t i = layer->ChildCount(); i-- > 0;) {
      engine::Node* child = layer->ChildAt(i);
      if (auto* plain = dynamic_cast<EscapeClosable*>(child); plain && child->ActiveInHierarchy() &&
                                                              !child->IsPendingDestroy() &&
                                                              plain->CloseOnEscape()) {
        return true;
      }
      auto* window = dynamic_cast<BaseWindow*>(child);
      // A window already closing is passed over, so a second Esc within the same frame reaches the
      // next window down.
      if (!window || !window->Closable || !window->isOpen() || window->IsClosing() ||
          !window->ActiveInHierarchy() || window->IsPendingDestroy()) {
        continue;
      }
      // A refusing window still takes the key: Esc must not reach the window below it.
      window->RequestClose();
      return true;
    }
  }
  return false;
}

// This and the layer getters below return null without logging when no manager exists, so callers
// have to check.
engine::ui::Widget* UIMgr::Canvas() {
  return Instance ? Instance->canvas_ : nullptr;
}
engine::ui::Widget* UIMgr::FixedTrans() {
  return Instance ? Instance->fixed_ : nullptr;
}
engine::ui::Widget* UIMgr::NormalTrans() {
  return Instance ? Instance->normal_ : nullptr;
}
engine::ui::Widget* UIMgr::PopupTrans() {
  return Instance ? Instance->popup_ : nullptr;
}

engine::ui::Widget* UIMgr::LayerOf(WindowType type) {
  if (!Instance) return nullptr;
  switch (type) {
    case WindowType::Fixed:
      return Instance->fixed_;
    case WindowType::Popup:
      return Instance->popup_;
    case WindowType::Normal:
      // Normal leaves the switch and shares the final return with any value not listed.
      break;
  }
  return Instance->normal_;
}

}  // namespace tolvarin
