#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tolvarin {

// What the rules ask of the screen. The rules layers call it; the interface layer installs the
// implementation when its window manager starts and removes it when that stops. Without one
// (tests of rules, tools) every request is answered by the default: nothing is shown, and what
// asks for an answer reports that it was not shown, so the caller keeps its own record.
struct ObjectBase;

class GamePresenter {
 public:
  using Action = std::function<void()>;
  // The chosen item id, -1 for the empty choice.
  using ItemChoice = std::function<void(int)>;
  // The chosen piece of equipment (an EquipmentBase, a copy when it left the bag), or null for
  // the empty choice.
  using EquipChoice = std::function<void(const ObjectBase*)>;

  virtual ~GamePresenter() = default;

  // A transient line; false when there is no panel to show it on.
  virtual bool ShowInfo(const std::string& text, float seconds);
  // The alert or confirmation dialog; false when none could be opened (the caller keeps the
  // request, with its callbacks, for whoever answers it).
  virtual bool ShowAlert(const std::string& text);
  virtual bool ShowConfirm(const std::string& text, Action onOk, const std::string& title,
                           Action onCancel);
  // A window by its name; false (nothing logged) when there is no window manager or no such
  // window.
  virtual bool OpenWindow(const std::string& name);
  // The trade window on the shop of that name; `ownerType` 1 for a scene object that keeps
  // it, 0 for a person. False when there is no such window or shop.
  virtual bool OpenTrade(const std::string& shop, int ownerType);
  // The book reader on that title; false when there is no screen to show it.
  virtual bool OpenBook(const std::string& title);
  // A window for one spot of a scene object (gathering, fishing): opened, then prepared for
  // the spot. This default only opens it.
  virtual bool OpenSpotWindow(const std::string& name, int spot);
  // Windows that show what changed refresh (the skill list after learning or forgetting).
  virtual void RefreshWindow(const std::string& name);
  // The talk panel with one option per text; option i runs actions[i].
  virtual bool ShowTalk(const std::vector<std::string>& options,
                        const std::vector<Action>& actions);
  // The item choice window over the named items the player holds (an empty cell first with
  // canRemove; with isAutoUse the chosen unit is used up first); false when there is no screen.
  virtual bool ShowItemList(const std::vector<std::string>& names, ItemChoice action,
                            bool canRemove, bool isAutoUse, const std::string& title);
  // The same over pieces of the player's equipment by their instance ids.
  virtual bool ShowEquipList(const std::vector<int>& pieceIds, EquipChoice action, bool canRemove,
                             bool isAutoUse, const std::string& title);
  // The detail window: a text with an optional title and pictures (resource paths).
  virtual bool ShowDetail(const std::string& info, const std::string& title,
                          const std::vector<std::string>& pictures);
  // The loading overlay and its bar (0..1).
  virtual void StartLoading();
  virtual void SetLoadingProgress(float progress);
  virtual void StopLoading();
  // A progress bar that runs `action` when full; false when there is no screen to show it.
  virtual bool ShowProgress(const std::string& tip, float seconds, Action action);
  // The person picker titled `title`, one entry per name; onPick gets the index chosen, onCancel
  // runs when the player closes it. false when no picker could be shown (nothing is called).
  virtual bool PickPerson(const std::string& title, const std::vector<std::string>& names,
                          std::function<void(std::size_t)> onPick, Action onCancel);
  // The game cannot start on this content: the problems, one per line, and a way out.
  virtual void ShowStartError(const std::vector<std::string>& problems);
  // Whether the pointer is over an element of the interface that takes hits.
  virtual bool IsPointerOverInterface();
  // Screen effects a story asks for: the rain, a story picture, a character's introduction
  // (which starts `call` when dismissed). Without a screen they only log.
  virtual void ControlRain(float intensity, bool windOn, float actionTime);
  virtual void ShowStory(const std::string& name, bool girl);
  virtual void CloseStory();
  virtual bool ShowCharacterIntro(const std::string& name, const std::string& call);
  // The picture puzzle of a mission; false when there is no screen to play it on.
  virtual bool StartPuzzle(const std::string& miss, const std::string& name, int size);

  // The installed presenter, or the default one.
  static GamePresenter& Current();
  // Installs `presenter` (not owned); Remove only takes it out if it is the installed one.
  static void Install(GamePresenter& presenter);
  static void Remove(GamePresenter& presenter);
};

}  // namespace tolvarin
