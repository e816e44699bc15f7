/*
 * Opens the common dialogs to Lua through two tables, MessageHelper and InteractUtility. Most
 * entries are thin lambdas that adapt types: script functions become std::function callbacks, and
 * a returned dialog pointer becomes a bool. A name registered more than once is an overload, told
 * apart by the number or the type of its arguments.
 */
#include "game/ui/common/CommonBindings.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "engine/ui/Label.h"
#include "game/base/MessageHelper.h"
#include "game/base/UtilityHelper.h"
#include "game/items/EquipmentBase.h"
#include "game/ui/common/InteractUtility.h"

namespace tolvarin {

using Action = std::function<void()>;

void RegisterCommonBindings(engine::LuaState& lua) {
  // Each argument count has its own overload that passes on just what the script gave, so the
  // behaviour without a title, a cancel action or pictures stays decided in MessageHelper and is
  // not repeated here.
  lua.Table("MessageHelper")
      .Function("ShowConfirm",
                [](const std::string& text, Action ok) { MessageHelper::ShowConfirm(text, ok); })
      .Function("ShowConfirm",
                [](const std::string& text, Action ok, const std::string& title) {
                  MessageHelper::ShowConfirm(text, ok, title);
                })
      .Function("ShowConfirm",
                [](const std::string& text, Action ok, const std::string& title, Action cancel) {
                  // Scripts give the title before the cancel action, while ConfirmWindow::UIInit
                  // takes them the other way round.
                  MessageHelper::ShowConfirm(text, ok, title, cancel);
                })
      .Function("ShowDetailMessage",
                [](const std::string& info) { MessageHelper::ShowDetailMessage(info); })
      .Function("ShowDetailMessage",
                [](const std::string& info, const std::string& title) {
                  MessageHelper::ShowDetailMessage(info, title);
                })
      // The pictures are resource paths.
      .Function("ShowDetailMessage", [](const std::string& info, const std::string& title,
                                        const std::vector<std::string>& pictures) {
        MessageHelper::ShowDetailMessage(info, title, pictures);
      });

  // Whether the dialog could be shown comes back as a bool.
  lua.Table("InteractUtility")
      // A shuffled copy, the first num when 0 < num < count (the same shuffle as
      // UtilityHelper.RandomList); a list of names or of numbers.
      .Function(
          "RandomList",
          [](const std::vector<std::string>& list, int num) {
            // num defaults to 0, which is outside 0 < num < count and so returns the whole list:
            // five names give five back, and num = 2 gives two of them.
            return UtilityHelper::RandomList(list, num);
          },
          engine::LuaDefaults(0))
      .Function(
          "RandomList",
          [](const std::vector<double>& list, int num) {
            // Numbers are handled as doubles, so whole numbers and fractions both pass through
            // this one overload.
            return UtilityHelper::RandomList(list, num);
          },
          engine::LuaDefaults(0))
      .Function("CreateProcess",
                [](const std::string& str, float time) {
                  // The script gets only whether a dialog was made, so it never holds a pointer to
                  // a window that may be destroyed later.
                  return InteractUtility::CreateProcess(str, time) != nullptr;
                })
      .Function("CreateProcess",
                [](const std::string& str, float time, Action action) {
                  return InteractUtility::CreateProcess(str, time, std::move(action)) != nullptr;
                })
      .Function("CreateProcess",
                [](const std::string& str, float time, Action action, const std::string& anim) {
                  return InteractUtility::CreateProcess(str, time, std::move(action), anim) !=
                         nullptr;
                })
      // onchange(text) may return a new prompt ("" keeps it); onconfirm(text) returns true to
      // close the box.
      .Function("CreateInput",
                [](const std::string& panelTitle, const std::string& initNum,
                   const std::string& title, std::function<std::string(std::string)> onchange,
                   std::function<bool(std::string)> onconfirm) {
                  // Stays empty when the script passes no onchange. Wrapping the empty function
                  // would make a callback that looks set, and calling it would throw
                  // std::bad_function_call.
                  CommonInput::ChangeAction change;
                  if (onchange) {
                    // onchange is captured by copy, because the player types long after this
                    // binding has returned and its parameters are gone.
                    change = [onchange](engine::ui::Label& prompt, const std::string& text) {
                      std::string next = onchange(text);
                      // An empty answer leaves the last prompt, not the first one: after "30
                      // coins" for the text 3, returning "" for the text 3x still shows "30
                      // coins".
                      if (!next.empty()) prompt.SetText(std::move(next));
                    };
                  }
                  CommonInput::ConfirmAction confirm;
                  if (onconfirm) {
                    confirm = [onconfirm](CommonInput& box, const std::string& text) {
                      // The script never sees the box, so its return value decides: true closes
                      // it, false leaves it open with the typed text for another try.
                      if (onconfirm(text)) box.Close();
                    };
                  }
                  return InteractUtility::CreateInput(panelTitle, initNum, title, std::move(change),
                                                      std::move(confirm)) != nullptr;
                })
      // action(id) gets the chosen item id, -1 for the empty choice.
      .Function(
          "CreateItemList",
          [](const std::vector<std::string>& names, std::function<void(int)> action, bool canRemove,
             bool isAutoUse, const std::string& title) {
            // The last three arguments may be left out and are then false, false and an empty
            // title, so names and an action are enough.
            return InteractUtility::CreateItemList(names, std::move(action), canRemove, isAutoUse,
                                                   title) != nullptr;
          },
          engine::LuaDefaults(false, false, std::string()))
      // pieceIds are instance ids of the player's pieces; action(piece) gets a copy of the
      // chosen piece, nil for the empty choice.
      .Function(
          "CreateEquipList",
          [](const std::vector<int>& pieceIds,
             std::function<void(std::optional<EquipmentBase>)> action, bool canRemove,
             bool isAutoUse, const std::string& title) {
            // The C++ side reports the choice as a pointer, null for the empty choice. The wrapper
            // below turns that into an optional, which reaches Lua as a value or nil.
            std::function<void(const EquipmentBase*)> choice;
            if (action) {
              choice = [action](const EquipmentBase* piece) {
                // The piece is copied before the script sees it, so the script may keep it after
                // the pointer has gone stale, and changing the copy leaves the player's own piece
                // as it was.
                action(piece ? std::optional<EquipmentBase>(*piece) : std::nullopt);
              };
            }
            return InteractUtility::CreateEquipList(pieceIds, std::move(choice), canRemove,
                                                    isAutoUse, title) != nullptr;
          },
          engine::LuaDefaults(false, false, std::string()))
      .Function("StartLoading", [] { InteractUtility::StartLoading(); })
      .Function("StopLoading", [] { InteractUtility::StopLoading(); });
}

}  // namespace tolvarin
