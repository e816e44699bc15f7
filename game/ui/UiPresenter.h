#pragma once

#include "engine/app/NodeRef.h"
#include "game/base/GamePresenter.h"

namespace tolvarin {

class UIInfoPanel;

// The screen side of the rules' requests: transient lines on the message panel, dialogs and
// windows through the window manager, the loading overlay and progress bars. The window
// manager installs it for as long as it lives.
class UiPresenter : public GamePresenter {
 public:
  bool ShowInfo(const std::string& text, float seconds) override;
  bool ShowAlert(const std::string& text) override;
  bool ShowConfirm(const std::string& text, Action onOk, const std::string& title,
                   Action onCancel) override;
  bool OpenWindow(const std::string& name) override;
  bool OpenTrade(const std::string& shop, int ownerType) override;
  bool OpenBook(const std::string& title) override;
  // An open window shows its content again (BaseWindow::Refresh).
  void RefreshWindow(const std::string& name) override;
  bool OpenSpotWindow(const std::string& name, int spot) override;
  bool ShowTalk(const std::vector<std::string>& options,
                const std::vector<Action>& actions) override;
  bool ShowItemList(const std::vector<std::string>& names, ItemChoice action, bool canRemove,
                    bool isAutoUse, const std::string& title) override;
  bool ShowEquipList(const std::vector<int>& pieceIds, EquipChoice action, bool canRemove,
                     bool isAutoUse, const std::string& title) override;
  bool ShowDetail(const std::string& info, const std::string& title,
                  const std::vector<std::string>& pictures) override;
  void StartLoading() override;
  void SetLoadingProgress(float progress) override;
  void StopLoading() override;
  bool ShowProgress(const std::string& tip, float seconds, Action action) override;
  bool PickPerson(const std::string& title, const std::vector<std::string>& names,
                  std::function<void(std::size_t)> onPick, Action onCancel) override;
  void ShowStartError(const std::vector<std::string>& problems) override;
  bool IsPointerOverInterface() override;
  bool StartPuzzle(const std::string& miss, const std::string& name, int size) override;
  void ControlRain(float intensity, bool windOn, float actionTime) override;
  void ShowStory(const std::string& name, bool girl) override;
  void CloseStory() override;
  bool ShowCharacterIntro(const std::string& name, const std::string& call) override;

 private:
  // The message panel of this scene's canvas, made on first use.
  UIInfoPanel* InfoPanel();

  engine::NodeRef panel_;
};

}  // namespace tolvarin
