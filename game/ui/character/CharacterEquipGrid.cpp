/*
 * Shows what one person wears in one equipment slot and lets the player change it through the bag
 * window. UIInit remembers the person and Refresh looks for the piece; a press runs OpenBag, which
 * opens the bag and starts a routine that hands over type and person once the bag is ready. Person
 * and windows are held by references that are resolved again at each use, since either may be gone
 * by then.
 */
#include "game/ui/character/CharacterEquipGrid.h"

#include "engine/app/Routine.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/items/EquipSlot.h"
#include "game/items/InventoryMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/character/CharacterModeBag.h"
#include "game/ui/character/ScreenParts.h"
#include "game/ui/icons/IconView.h"

namespace tolvarin {

using engine::ui::Theme;

CharacterEquipGrid::CharacterEquipGrid(EquipType type)
    : Button("Slot" + InventoryMgr::GetEquipTypeStr(type), InventoryMgr::GetEquipTypeStr(type)),
      Type(type) {
  Width = 500.0f;
  Height = 130.0f;
  SetLabelShown(false);
  auto& icon = Add<IconView>("Icon");
  ScreenParts::Place(icon, 14.0f, 14.0f, 102.0f, 102.0f);
  icon_ = &icon;
  name_ = &ScreenParts::AddLabel(*this, "Name", 136.0f, 12.0f, 350.0f, 56.0f);
  name_->Wrap = false;
  name_->BestFit = true;
  name_->MaxFontSize = static_cast<int>(Theme::BodySize);
  state_ = &ScreenParts::AddLabel(*this, "State", 136.0f, 70.0f, 350.0f, 48.0f, Theme::CaptionSize);
  state_->TextColor = Theme::WithAlpha(Theme::Ink(), 0.6f);
  AddListener([this] { OpenBag(); });
}

void CharacterEquipGrid::UIInit(NpcData& person) {
  person_.Set(person);
  Refresh();
}

// Searches the player's backpack whoever the person is, as worn pieces stay there marked with the
// wearer's Id. Without a person or a party, or with no match, the slot shows its type and the
// empty text.
void CharacterEquipGrid::Refresh() {
  const NpcData* person = person_.Get();
  const PeopleState* people = PeopleState::TryCurrent();
  const EquipmentBase* worn = nullptr;
  if (person && people && people->Party && !people->Party->empty()) {
    for (const EquipSlot& slot : people->Player().Backpack.EquipSlots) {
      if (slot.Equip.EquipNpcId == person->Id && slot.Equip.EquipType == Type) {
        worn = &slot.Equip;
        break;
      }
    }
  }
  if (worn) {
    icon_->SetActive(true);
    icon_->SetEquip(*worn);
    name_->SetText(worn->ColorName());
    state_->SetText("");
  } else {
    icon_->SetActive(false);
    name_->SetText(InventoryMgr::GetEquipTypeStr(Type));
    state_->SetText(EmptyText);
  }
}

void CharacterEquipGrid::OpenBag() {
  // The closing callback may run after this slot is gone; the reference then resolves to null and
  // nothing is refreshed.
  const engine::NodeRef self = Ref();
  BaseWindow* bag = UIMgr::OpenWnd(CharacterModeBag::WndName, {}, [self] {
    if (auto* grid = dynamic_cast<CharacterEquipGrid*>(self.Get())) grid->Refresh();
  });
  if (!bag) {
    engine::Log::Debug("CharacterEquipGrid: there is no equipment bag to open");
    return;
  }
  // A second press drops the wait of the first, so the bag is not asked twice.
  asking_.Stop();
  asking_ = StartRoutine(AskWhenReady(bag->Ref()));
}

engine::Routine CharacterEquipGrid::AskWhenReady(engine::NodeRef bag) {
  // The bag takes the request once it says it is ready, looked at once a frame.
  while (true) {
    // Resolved anew in every round, because the bag can be closed or destroyed between two frames;
    // the wait then ends quietly.
    auto* window = dynamic_cast<BaseWindow*>(bag.Get());
    if (!window || !window->isOpen()) co_return;
    auto* special = dynamic_cast<CharacterModeBag*>(window);
    if (!special) {
      engine::Log::Debug("CharacterEquipGrid: the equipment bag has no character mode");
      co_return;
    }
    if (special->IsReadyForSpecial()) {
      // The person is looked up just now and may be gone, in which case the bag stays open without
      // a request.
      if (NpcData* person = person_.Get()) special->OpenWithSpecial(Type, *person);
      co_return;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace tolvarin
