/*
 * Offers items or equipment pieces as a column of buttons and hands the picked one to a callback.
 * The two static Create methods open the window, turn each entry into a text with an action and
 * pass them to Show, which rebuilds the list. The actions run later, on a click, so they hold ids
 * rather than pointers into the bag, and with autoUse the bag is changed before the callback runs.
 */
#include "game/ui/activities/ActivityPicker.h"

#include <memory>

#include "engine/ui/LayoutGroup.h"
#include "game/base/MessageHelper.h"
#include "game/items/EquipmentBase.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/ui/UIMgr.h"
#include "game/ui/activities/ActivityLook.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {

ActivityPicker::ActivityPicker() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  auto& card = DialogLook::AddCard(*this, 900.0f, 1100.0f);
  title_ = DialogLook::AddTitle(card, "Title").Ref();
  auto& list = card.Add<engine::ui::VerticalLayout>("List");
  ActivityLook::Place(list, 100.0f, 150.0f, 700.0f, 900.0f);
  list.Spacing = 16.0f;
  list_ = list.Ref();
  AddCloseButton();
}

void ActivityPicker::Show(const std::string& title, std::vector<Choice> choices) {
  SetTextOf(title_, title);
  engine::Node* list = list_.Get();
  if (list == nullptr) return;
  list->DestroyChildren();
  for (Choice& choice : choices) {
    auto& button = list->Add<engine::ui::Button>("Choice", choice.Text);
    button.Width = 700.0f;
    button.Height = 84.0f;
    button.AddListener([this, action = std::move(choice.Action)] {
      // Closing comes before the action, so that an action which opens this same picker again does
      // not have it closed afterwards.
      Close();
      action();
    });
  }
  if (choices.empty()) MessageHelper::ShowInfo("没有可选择的物品");
  Open();
}

void ActivityPicker::CreateItemList(const std::string& title, const std::vector<int>& ids,
                                    bool withNone, bool autoUse,
                                    std::function<void(int)> onChoose) {
  auto* picker = dynamic_cast<ActivityPicker*>(UIMgr::OpenWnd(WndName));
  if (picker == nullptr) return;
  std::vector<Choice> choices;
  // The entry for none goes first and reports -1; it takes nothing from the bag even with autoUse.
  if (withNone) choices.push_back({NoneText, [onChoose] { onChoose(-1); }});
  for (int id : ids) {
    const ItemBase* item = InventoryMgr::GetItem(id);
    const int num = InventoryMgr::GetItemNum(id);
    if (item == nullptr || num <= 0) continue;
    choices.push_back({item->ColorName() + " x" + std::to_string(num), [onChoose, id, autoUse] {
                         if (autoUse) InventoryMgr::AddItem(id, -1, true);
                         onChoose(id);
                       }});
  }
  picker->Show(title, std::move(choices));
}

void ActivityPicker::CreateEquipList(const std::string& title,
                                     const std::vector<const EquipmentBase*>& pieces, bool autoUse,
                                     std::function<void(const EquipmentBase&)> onChoose) {
  auto* picker = dynamic_cast<ActivityPicker*>(UIMgr::OpenWnd(WndName));
  if (picker == nullptr) return;
  std::vector<Choice> choices;
  for (const EquipmentBase* piece : pieces) {
    const int id = piece->Id;
    choices.push_back({piece->ColorName(), [onChoose, id, autoUse] {
                         // The piece is looked up again at click time, since it may have left the
                         // bag while the list was open; in that case the callback is not run.
                         EquipmentBase* held = InventoryMgr::GetEquip(id);
                         if (held == nullptr) return;
                         // A copy, because removing the piece may end the object that held points
                         // to, while onChoose still needs its data.
                         const EquipmentBase copy = *held;
                         if (autoUse) InventoryMgr::RemoveEquip(copy, true);
                         onChoose(copy);
                       }});
  }
  picker->Show(title, std::move(choices));
}

}  // namespace tolvarin
