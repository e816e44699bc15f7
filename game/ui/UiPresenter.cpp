/*
 * Turns presenter requests into windows on screen and reports, mostly by a bool, whether something
 * could be shown. The usual path is to open the window through UIMgr, fetch it with its concrete
 * type and fill it with UIInit; a missing or differently typed window ends in false before any
 * content is set. Item lists, progress bars and the loading overlay go to InteractUtility, rain
 * and story to EffectMgr. The only state kept here is the reference to the message panel, which
 * ShowInfo reuses from line to line.
 */
#include "game/ui/UiPresenter.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/ui/HitTest.h"
#include "game/base/MessageHelper.h"
#include "game/base/Templates.h"
#include "game/items/EquipmentBase.h"
#include "game/ui/UIMgr.h"
#include "game/ui/activities/SpotWindow.h"
#include "game/ui/book/BookWindow.h"
#include "game/ui/common/AlertWindow.h"
#include "game/ui/common/CanvasOrder.h"
#include "game/ui/common/ConfirmWindow.h"
#include "game/ui/common/ContentErrorWindow.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/common/UIInfoPanel.h"
#include "game/ui/detail/DetailWindow.h"
#include "game/ui/effect/EffectMgr.h"
#include "game/ui/minigame/PuzzleWindow.h"
#include "game/ui/select/SelectNpcWindow.h"
#include "game/ui/select/SelectWindow.h"
#include "game/ui/title/CharacterIntroBindings.h"
#include "game/ui/trade/TradeShops.h"
#include "game/ui/trade/TradeWindow.h"
#include "game/ui/widgets/PointerInput.h"
#include "game/ui/widgets/TalkCommonPanel.h"

namespace tolvarin {

// Reuses the panel while the reference still yields one that is not marked for destruction;
// otherwise it builds a new one from the template on the current canvas, so a panel that has gone
// is replaced on the next request.
UIInfoPanel* UiPresenter::InfoPanel() {
  if (auto* panel = dynamic_cast<UIInfoPanel*>(panel_.Get()); panel && !panel->IsPendingDestroy()) {
    return panel;
  }
  engine::ui::Widget* canvas = UIMgr::Canvas();
  if (!canvas) return nullptr;
  engine::Node* node = Templates::Create("Prefabs/UIInfoPanel", *canvas);
  auto* panel = dynamic_cast<UIInfoPanel*>(node);
  if (!panel) {
    // A node of another type is of no use here, so it is destroyed rather than left behind; a null
    // node means there is nothing to remove.
    if (node) node->Destroy();
    engine::Log::Debug("MessageHelper: the message panel template is missing or not a panel");
    return nullptr;
  }
  panel->Init(MessageHelper::InfoLineCount);
  // Stored only after the type check and Init, so a failed attempt never becomes the panel to
  // reuse and the next call tries again.
  panel_ = panel->Ref();
  return panel;
}

bool UiPresenter::ShowInfo(const std::string& text, float seconds) {
  UIInfoPanel* panel = InfoPanel();
  if (!panel) return false;
  // Done for each line and not just at creation, since windows opened after the panel was made
  // could otherwise cover it.
  RaiseOnCanvas(*panel);
  panel->AddInfo(text, seconds);
  return true;
}

bool UiPresenter::ShowAlert(const std::string& text) {
  UIMgr::OpenWnd(UIPanelEnum::AlertWindow);
  AlertWindow* alert = UIMgr::GetWnd<AlertWindow>();
  if (!alert) return false;
  alert->UIInit(text);
  return true;
}

bool UiPresenter::ShowConfirm(const std::string& text, Action onOk, const std::string& title,
                              Action onCancel) {
  UIMgr::OpenWnd(UIPanelEnum::ConfirmWindow);
  ConfirmWindow* confirm = UIMgr::GetWnd<ConfirmWindow>();
  if (!confirm) return false;
  // The order changes here: UIInit takes the title last, while ShowConfirm has it between the two
  // actions.
  confirm->UIInit(text, std::move(onOk), std::move(onCancel), title);
  return true;
}

bool UiPresenter::OpenWindow(const std::string& name) {
  // A window that is neither placed nor has a template is not built yet: the caller says so.
  if (UIMgr::GetWnd(name) == nullptr && !Templates::Has("Prefabs/" + name)) return false;
  return UIMgr::OpenWnd(name) != nullptr;
}

bool UiPresenter::OpenTrade(const std::string& shop, int ownerType) {
  // An unknown shop is refused before anything opens, so no trade window appears without goods to
  // show.
  if (FindShop(shop) == nullptr) return false;
  auto* window = dynamic_cast<TradeWindow*>(UIMgr::OpenWnd(TradeWindow::WndName));
  if (window == nullptr) return false;
  window->UIInit(shop, ownerType);
  return true;
}

bool UiPresenter::OpenBook(const std::string& title) {
  UIMgr::OpenWnd(BookWindow::WndName);
  auto* book = UIMgr::GetWnd<BookWindow>();
  if (!book) return false;
  book->UIInit(title);
  return true;
}

void UiPresenter::RefreshWindow(const std::string& name) {
  BaseWindow* window = UIMgr::GetWnd(name);
  if (window && window->isOpen()) window->Refresh();
}

bool UiPresenter::OpenSpotWindow(const std::string& name, int spot) {
  if (!OpenWindow(name)) return false;
  // The window is already open here; one that does not implement SpotWindow just goes without the
  // spot number, and the call still counts as a success.
  if (auto* window = dynamic_cast<SpotWindow*>(UIMgr::GetWnd(name))) window->DataInit(spot);
  return true;
}

bool UiPresenter::PickPerson(const std::string& title, const std::vector<std::string>& names,
                             std::function<void(std::size_t)> onPick, Action onCancel) {
  auto* picker = dynamic_cast<SelectNpcWindow*>(UIMgr::OpenWnd(SelectNpcWindow::WndName));
  // Both callbacks are still untouched at this point: they are moved out only once there is a
  // picker to take them.
  if (picker == nullptr) return false;
  picker->UIInit(title, names, std::move(onPick), std::move(onCancel));
  return true;
}

bool UiPresenter::ShowTalk(const std::vector<std::string>& options,
                           const std::vector<Action>& actions) {
  UIMgr::OpenWnd(TalkCommonPanel::WndName);
  auto* panel = UIMgr::GetWnd<TalkCommonPanel>();
  if (!panel) {
    engine::Log::Debug("UtilityHelper.CreateTalk: no talk panel");
    return false;
  }
  panel->SetOptions(options, actions);
  return true;
}

bool UiPresenter::ShowItemList(const std::vector<std::string>& names, ItemChoice action,
                               bool canRemove, bool isAutoUse, const std::string& title) {
  return InteractUtility::CreateItemList(names, std::move(action), canRemove, isAutoUse, title) !=
         nullptr;
}

bool UiPresenter::ShowEquipList(const std::vector<int>& pieceIds, EquipChoice action,
                                bool canRemove, bool isAutoUse, const std::string& title) {
  SelectWindow::EquipAction choice;
  // An empty action stays an empty choice. Wrapping it regardless would give a non-empty function
  // that throws std::bad_function_call when a piece is picked.
  if (action) choice = [action](const EquipmentBase* piece) { action(piece); };
  return InteractUtility::CreateEquipList(pieceIds, std::move(choice), canRemove, isAutoUse,
                                          title) != nullptr;
}

bool UiPresenter::ShowDetail(const std::string& info, const std::string& title,
                             const std::vector<std::string>& pictures) {
  UIMgr::OpenWnd(UIPanelEnum::DetailWindow);
  auto* detail = UIMgr::GetWnd<DetailWindow>();
  if (!detail) return false;
  detail->UIInit(info, title, pictures);
  return true;
}

void UiPresenter::StartLoading() {
  InteractUtility::StartLoading();
}

void UiPresenter::SetLoadingProgress(float progress) {
  InteractUtility::SetLoadingProgress(progress);
}

void UiPresenter::StopLoading() {
  InteractUtility::StopLoading();
}

bool UiPresenter::ShowProgress(const std::string& tip, float seconds, Action action) {
  return InteractUtility::CreateProcess(tip, seconds, std::move(action)) != nullptr;
}

// Not stacked on the loading overlay: the overlay goes, the error screen stays.
void UiPresenter::ShowStartError(const std::vector<std::string>& problems) {
  InteractUtility::StopLoading();
  UIMgr::OpenWnd(ContentErrorWindow::WndName);
  if (auto* window = UIMgr::GetWnd<ContentErrorWindow>()) window->UIInit(problems);
}

bool UiPresenter::IsPointerOverInterface() {
  float x = 0.0f;
  float y = 0.0f;
  engine::ui::Widget* canvas = UIMgr::Canvas();
  // Without a canvas or a pointer position nothing can be hit, so the answer is false; the
  // coordinates are used only after Position has succeeded.
  if (!canvas || !PointerInput::Position(x, y)) return false;
  return engine::ui::HitTest(*canvas, x, y) != nullptr;
}

void UiPresenter::ControlRain(float intensity, bool windOn, float actionTime) {
  EffectMgr::ControlRain(intensity, windOn, actionTime);
}

void UiPresenter::ShowStory(const std::string& name, bool girl) {
  EffectMgr::ShowStory(name, girl);
}

void UiPresenter::CloseStory() {
  EffectMgr::CloseStory();
}

bool UiPresenter::ShowCharacterIntro(const std::string& name, const std::string& call) {
  // Unqualified, the name would find this member function itself instead of the free function in
  // the namespace.
  return tolvarin::ShowCharacterIntro(name, call) != nullptr;
}

bool UiPresenter::StartPuzzle(const std::string& miss, const std::string& name, int size) {
  return PuzzleWindow::Start(miss, name, size) != nullptr;
}

}  // namespace tolvarin
