/*
 * Opens the common windows through UIMgr and fills them, and keeps the wanted state of the loading
 * overlay apart from the overlay itself. Each Create method gets its window first and hands over
 * the request only once the window exists; otherwise it logs, returns null and drops the action.
 * The loading calls change one shared LoadingState and then let Realize bring the canvas in line
 * with it, so they work with or without a canvas. StartLoading has to come before the progress and
 * text, since it resets both when no loading is under way.
 */
#include "game/ui/common/InteractUtility.h"

#include <utility>

#include "engine/app/NodeRef.h"
#include "engine/base/Log.h"
#include "game/base/Templates.h"
#include "game/items/InventoryMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/CanvasOrder.h"
#include "game/ui/common/LoadingOverlay.h"
#include "game/ui/common/MyProcess.h"
#include "game/ui/select/SelectWindow.h"

namespace tolvarin {
namespace {

// What the overlay should show, kept outside the node so that it outlives a missing or destroyed
// overlay. `wanted` decides whether Realize may create one.
struct LoadingState {
  bool wanted = false;
  float progress = 0.0f;
  std::string text = LoadingOverlay::DefaultText;
  engine::NodeRef overlay;
};

// A function-local static is built on first use, so the loading calls do not depend on the order
// in which globals are initialised.
LoadingState& Load() {
  static LoadingState state;
  return state;
}

// Puts the overlay on the canvas when it is wanted and there is a canvas, and shows the state.
void Realize() {
  LoadingState& s = Load();
  if (!s.wanted) return;
  auto* overlay = dynamic_cast<LoadingOverlay*>(s.overlay.Get());
  // An overlay already marked for destruction can still be reached through the reference; it is
  // replaced, as it is about to vanish.
  if (!overlay || overlay->IsPendingDestroy()) {
    engine::ui::Widget* canvas = UIMgr::Canvas();
    if (!canvas) return;
    engine::Node* node = Templates::Create("Prefabs/Loading", *canvas);
    overlay = dynamic_cast<LoadingOverlay*>(node);
    if (!overlay) {
      // A node of the wrong type is already on the canvas by now and would stay there if it were
      // not destroyed.
      if (node) node->Destroy();
      engine::Log::Debug("InteractUtility: the loading template is missing or not an overlay");
      return;
    }
    s.overlay = overlay->Ref();
  }
  // Pushed on every call, so a newly created overlay catches up with values set before it existed.
  // Raising it again keeps it above whatever was added to the canvas since.
  overlay->SetProgress(s.progress);
  overlay->SetText(s.text);
  RaiseOnCanvas(*overlay);
}

}  // namespace

MyProcess* InteractUtility::CreateProcess(std::string str, float time, std::function<void()> action,
                                          std::string Anim) {
  // The window is opened before the lookup, and the request goes in last. If a bar is already
  // running, UIInit only queues the new one.
  UIMgr::OpenWnd(UIPanelEnum::MyProcess);
  MyProcess* process = UIMgr::GetWnd<MyProcess>();
  if (!process) {
    engine::Log::Debug("InteractUtility.CreateProcess: no progress window for " + str);
    return nullptr;
  }
  process->UIInit(std::move(str), time, std::move(action), std::move(Anim));
  return process;
}

CommonInput* InteractUtility::CreateInput(std::string panelTitle, std::string initNum,
                                          std::string title,
                                          CommonInput::ChangeAction oninputchange,
                                          CommonInput::ConfirmAction onconfirm) {
  // Created by template name instead of looked up by panel, so every call gets a box of its own.
  BaseWindow* window = UIMgr::CreateWnd(CommonInput::TemplateName);
  auto* box = dynamic_cast<CommonInput*>(window);
  if (!box) {
    if (window) window->Destroy();
    engine::Log::Debug("InteractUtility.CreateInput: no input box for " + panelTitle);
    return nullptr;
  }
  box->Open();
  box->UIInit(std::move(panelTitle), std::move(initNum), std::move(title), std::move(oninputchange),
              std::move(onconfirm));
  return box;
}

SelectWindow* InteractUtility::CreateItemList(const std::vector<std::string>& names,
                                              std::function<void(int)> action, bool canRemove,
                                              bool isAutoUse, const std::string& title) {
  // The ids keep the order of the names, and a name given twice is listed twice. If no name is
  // known, the window still opens with an empty list.
  std::vector<int> ids;
  for (const std::string& name : names) {
    if (const ItemBase* item = InventoryMgr::GetItem(name)) {
      ids.push_back(item->Id);
    } else {
      engine::Log::Debug("InteractUtility.CreateItemList: no item named " + name);
    }
  }
  UIMgr::OpenWnd(UIPanelEnum::SelectWindow);
  SelectWindow* select = UIMgr::GetWnd<SelectWindow>();
  if (!select) {
    engine::Log::Debug("InteractUtility.CreateItemList: no choice window for " + title);
    return nullptr;
  }
  select->UIInit(ids, std::move(action), canRemove, isAutoUse, title);
  return select;
}

SelectWindow* InteractUtility::CreateEquipList(const std::vector<int>& pieceIds,
                                               std::function<void(const EquipmentBase*)> action,
                                               bool canRemove, bool isAutoUse,
                                               const std::string& title) {
  UIMgr::OpenWnd(UIPanelEnum::SelectWindow);
  SelectWindow* select = UIMgr::GetWnd<SelectWindow>();
  if (!select) {
    engine::Log::Debug("InteractUtility.CreateEquipList: no choice window for " + title);
    return nullptr;
  }
  // The ids are passed on as they are; unlike the item names above, they are not looked up here.
  select->UIInitEquip(pieceIds, std::move(action), canRemove, isAutoUse, title);
  return select;
}

void InteractUtility::StartLoading() {
  LoadingState& s = Load();
  // Only the first call of a loading run resets the state; a repeated call keeps the progress and
  // text reached so far.
  if (!s.wanted) {
    s.progress = 0.0f;
    s.text = LoadingOverlay::DefaultText;
  }
  s.wanted = true;
  Realize();
}

void InteractUtility::StopLoading() {
  LoadingState& s = Load();
  // Cleared along with the reference, so later progress or text calls do not bring the overlay
  // back and the next StartLoading builds a new one.
  s.wanted = false;
  if (engine::Node* overlay = s.overlay.Get()) overlay->Destroy();
  s.overlay = {};
}

void InteractUtility::SetLoadingProgress(float progress) {
  LoadingState& s = Load();
  s.progress = progress;
  Realize();
  // Takes back the value the overlay settled on: 1.4 is stored as 1. Without an overlay the raw
  // value waits and is clamped when one receives it.
  if (auto* overlay = Loading()) s.progress = overlay->Progress();
}

void InteractUtility::SetLoadingText(std::string text) {
  Load().text = std::move(text);
  Realize();
}

LoadingOverlay* InteractUtility::Loading() {
  auto* overlay = dynamic_cast<LoadingOverlay*>(Load().overlay.Get());
  return overlay && !overlay->IsPendingDestroy() ? overlay : nullptr;
}

bool InteractUtility::IsLoading() {
  return Load().wanted;
}

}  // namespace tolvarin
