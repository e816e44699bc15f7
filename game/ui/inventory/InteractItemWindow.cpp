/*
 * Shows one item or one piece of equipment and runs the buttons pressed on it. UIInit or
 * UIInitEquip stores the kind and the id, then UpdateUI looks the thing up and fills the labels.
 * Each action looks it up again through Item or Piece, of which at least one is null because both
 * test isEquip_. Callbacks for picking a wearer or selling carry ids and prices by value instead
 * of pointers, as the bag can change before the player answers.
 */
#include "game/ui/inventory/InteractItemWindow.h"

#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Theme.h"
#include "game/base/GamePresenter.h"
#include "game/base/MessageHelper.h"
#include "game/base/StringHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/items/EquipmentBase.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/CommonInput.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/common/LabelRef.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/inventory/InventoryEquipGrid.h"
#include "game/ui/inventory/InventoryEquipWindow.h"
#include "game/ui/inventory/ItemTexts.h"
#include "game/ui/inventory/ItemViews.h"
#include "game/ui/inventory/SellBox.h"
#include "game/ui/inventory/UseFromBag.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

constexpr float kWidth = 1300.0f;
constexpr float kHeight = 900.0f;

// Searches the current party in order and returns a pointer into its list, so use it at once and
// don't keep it across a change of the party. Null means no people state, no party or no member
// with that id.
const NpcData* PartyMember(int id) {
  const PeopleState* people = PeopleState::TryCurrent();
  if (!people || !people->Party) return nullptr;
  for (const CompanionData& member : *people->Party)
    if (member.Npc.Id == id) return &member.Npc;
  return nullptr;
}

}  // namespace

InteractItemWindow::InteractItemWindow() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  title_ = DialogLook::AddTitle(card, "Title").Ref();

  auto& icon = card.Add<IconView>("Icon");
  // Equal minimum and maximum anchors pin the picture to the card's top left corner. With the
  // pivot there too, X counts right and a negative Y counts down from that corner.
  icon.AnchorMinX = icon.AnchorMaxX = 0.0f;
  icon.AnchorMinY = icon.AnchorMaxY = 1.0f;
  icon.PivotX = 0.0f;
  icon.PivotY = 1.0f;
  icon.X = DialogLook::SidePadding;
  icon.Y = -170.0f;
  icon.Width = icon.Height = 200.0f;
  icon_ = icon.Ref();

  auto& type = card.Add<engine::ui::Label>("Type");
  type.AnchorMinX = type.AnchorMaxX = 0.0f;
  type.AnchorMinY = type.AnchorMaxY = 1.0f;
  type.PivotX = 0.0f;
  type.PivotY = 1.0f;
  type.X = DialogLook::SidePadding + 240.0f;
  type.Y = -170.0f;
  // X must be set before this line, which derives the width from it: 1300 less the left padding
  // and 240, less the right padding, so the line ends one padding short of the card's edge.
  type.Width = kWidth - type.X - DialogLook::SidePadding;
  type.Height = 60.0f;
  type.FontSize = Theme::BodySize;
  type.TextColor = Theme::Ink();
  type.Wrap = false;
  type.ScalesBox = false;
  type_ = type.Ref();

  auto& description = card.Add<engine::ui::Label>("Description");
  description.AnchorMinX = description.AnchorMaxX = 0.0f;
  description.AnchorMinY = description.AnchorMaxY = 1.0f;
  description.PivotX = 0.0f;
  description.PivotY = 1.0f;
  description.X = DialogLook::SidePadding + 240.0f;
  // The type line covers 170 to 230 below the card's top. The text starts at 250 and, being 430
  // high, ends at 680; a change to one of these offsets has to keep the two apart.
  description.Y = -250.0f;
  description.Width = kWidth - description.X - DialogLook::SidePadding;
  description.Height = 430.0f;
  description.FontSize = Theme::BodySize;
  description.TextColor = Theme::Ink();
  description.Wrap = true;
  // Long effect texts shrink to fit the fixed box, from BodySize down to four below CaptionSize.
  description.BestFit = true;
  description.MaxFontSize = static_cast<int>(Theme::BodySize);
  description.MinFontSize = static_cast<int>(Theme::CaptionSize) - 4;
  description.ScalesBox = false;  // beside the icon: a larger text size grows it inside the card
  description_ = description.Ref();

  auto& row = DialogLook::AddButtonRow(card);
  auto& view = DialogLook::AddButton(row, "View", ViewText);
  view.AddListener([this] { ActionView(); });
  view_ = view.Ref();
  auto& use = DialogLook::AddButton(row, "Use", UseText);
  use.AddListener([this] { ActionUse(); });
  use_ = use.Ref();
  auto& equip = DialogLook::AddButton(row, "Equip", EquipText);
  equip.AddListener([this] { ActionEquip(); });
  equip_ = equip.Ref();
  auto& sell = DialogLook::AddButton(row, "Sell", SellText);
  sell.AddListener([this] { ActionSell(); });
  sell_ = sell.Ref();
  AddCloseButton();
}

// The window must be opened before GetWnd is asked for it, and it is filled last. The result is
// null when no such window is found, so callers have to check it.
InteractItemWindow* InteractItemWindow::Show(const ItemBase& item) {
  UIMgr::OpenWnd(WndName);
  auto* window = UIMgr::GetWnd<InteractItemWindow>();
  if (window) window->UIInit(item);
  return window;
}

InteractItemWindow* InteractItemWindow::ShowEquip(const EquipmentBase& piece, int npcId) {
  UIMgr::OpenWnd(WndName);
  auto* window = UIMgr::GetWnd<InteractItemWindow>();
  if (window) window->UIInitEquip(piece, npcId);
  return window;
}

// The kind and the id must both be set before UpdateUI, because Item and Piece choose their lookup
// by isEquip_. The window is reused, so currentNpc is reset here as well.
void InteractItemWindow::UIInit(const ItemBase& item) {
  isEquip_ = false;
  thingId_ = item.Id;
  currentNpc = -1;
  UpdateUI();
}

void InteractItemWindow::UIInitEquip(const EquipmentBase& piece, int npcId) {
  isEquip_ = true;
  thingId_ = piece.Id;
  currentNpc = npcId;
  UpdateUI();
}

// The id is looked up on each call, so the result reflects the bag at that moment. Item and piece
// ids go to different lookups, and isEquip_ stops an item's id from being taken for a piece's.
const ItemBase* InteractItemWindow::Item() const {
  return isEquip_ ? nullptr : InventoryMgr::GetItem(thingId_);
}

EquipmentBase* InteractItemWindow::Piece() const {
  return isEquip_ ? InventoryMgr::GetEquip(thingId_) : nullptr;
}

// Fills the window for whichever kind is found. Both branches set the Use and Equip buttons
// explicitly, since the previous thing shown may have been of the other kind and left them the
// other way round.
void InteractItemWindow::UpdateUI() {
  auto* use = UseButton();
  auto* equip = EquipButton();
  auto* icon = dynamic_cast<IconView*>(icon_.Get());
  if (const ItemBase* item = Item()) {
    SetTextOf(title_, item->Name);
    SetTextOf(description_, item->GetDescription());
    SetTextOf(type_, item->ItemSubTypeStr());
    if (use) use->SetActive(true);
    if (equip) equip->SetActive(false);
    if (icon) icon->SetItem(*item);
    return;
  }
  EquipmentBase* piece = Piece();
  if (!piece) return;
  SetTextOf(title_, piece->Name + "(" + engine::NumberText::Fixed(piece->Score, 1) + "分)");
  std::string description = ItemTexts::EquipEffect(*piece, ",");
  // A weapon shows its weapon type, which says more than the slot; other pieces show the slot
  // type. A level 5 piece then reads as the kind followed by (5级).
  const std::string kind =
      piece->EquipType == EquipType::Weapon ? piece->WeaponTypeStr() : piece->EquipTypeStr();
  SetTextOf(type_, kind + "(" + std::to_string(piece->Level) + "级)");
  if (use) use->SetActive(false);
  if (equip) {
    equip->SetActive(true);
    // A wearer id of 0 or more means the piece is worn, so 0 is a real character and a negative id
    // means nobody. ActionEquip makes the same test, which keeps the caption in step with what the
    // button does.
    equip->SetText(piece->EquipNpcId >= 0 ? UnEquipText : EquipText);
  }
  if (piece->EquipNpcId >= 0) {
    // The wearer's mark goes in front of the effect text, in blue. The inner lambda is called on
    // the spot; for a wearer outside the current party it yields an empty name, and the mark reads
    // (已装备:).
    description = StringHelper::Blue("(已装备:" +
                                     [&] {
                                       const NpcData* wearer = PartyMember(piece->EquipNpcId);
                                       return wearer ? wearer->Name : std::string();
                                     }() +
                                     ")") +
                  description;
  }
  SetTextOf(description_, description);
  if (icon) icon->SetEquip(*piece);
}

void InteractItemWindow::ActionView() {
  if (const ItemBase* item = Item()) {
    ItemViews::ShowItem(*item);
  } else if (const EquipmentBase* piece = Piece()) {
    ItemViews::ShowEquip(*piece);
  }
}

void InteractItemWindow::ActionUse() {
  const ItemBase* found = Item();
  if (!found) return;
  // The use may change the catalogue's view of the item; work on a copy.
  const ItemBase item = *found;
  // A refused use leaves the window as it is. Otherwise the number left in the bag decides: with 2
  // before and 1 used the window refreshes, with the last one used it closes.
  const UseFromBag::Result result = UseFromBag::Use(item);
  if (result == UseFromBag::Result::CannotUse) return;
  if (InventoryMgr::GetItemNum(item.Id) <= 0) {
    Close();
  } else {
    UpdateUI();
  }
}

// Resolves the id to a party member first; for an unknown id it logs and leaves the piece as it
// was. The callers close the window in either case.
void InteractItemWindow::PutOn(EquipmentBase& piece, int npcId) {
  const NpcData* npc = PartyMember(npcId);
  if (!npc) {
    engine::Log::Debug("InteractItemWindow: no party member " + std::to_string(npcId));
    return;
  }
  InventoryMgr::ActionEquip(piece, *npc);
}

void InteractItemWindow::RefreshEquipInventory() {
  // Selecting the inventory's current tab again makes it filter and bind its cells anew, so the
  // wearer lines are up to date. A window that is not open is skipped.
  if (auto* inventory = UIMgr::GetWnd<InventoryEquipWindow>(); inventory && inventory->isOpen()) {
    inventory->OnToggle(inventory->onIndex);
  }
}

// Takes one of three ways, in this order: take a worn piece off, put it on the character the
// inventory was opened for, or ask who shall wear it.
void InteractItemWindow::ActionEquip() {
  EquipmentBase* piece = Piece();
  if (!piece) return;
  // This test comes before the one on currentNpc, so a worn piece is taken off even in character
  // mode: worn by 3 and opened for 5, a press frees it from 3 and does not yet give it to 5.
  if (piece->EquipNpcId >= 0) {
    InventoryMgr::ActionUnEquip(*piece);
    Close();
    RefreshEquipInventory();
    return;
  }
  if (currentNpc >= 0) {
    PutOn(*piece, currentNpc);
    Close();
    // The choice for this character is made, so the inventory closes too instead of being
    // refreshed as on the other two ways.
    UIMgr::CloseWnd(InventoryEquipWindow::WndName);
    return;
  }
  const int pieceId = piece->Id;
  // Runs when the answer comes, which may be after the piece has left the bag. Hence it captures
  // the id and looks the piece up again; if it is gone, nothing is put on and the window stays.
  const auto choose = [this, pieceId](int npcId) {
    EquipmentBase* chosen = InventoryMgr::GetEquip(pieceId);
    if (!chosen) return;
    PutOn(*chosen, npcId);
    Close();
    RefreshEquipInventory();
  };
  // The two lists run in parallel: the picker gets the names and answers with an index, which is
  // turned into an id through the same position in ids. Both must be filled in the same order.
  std::vector<std::string> names;
  std::vector<int> ids;
  if (const PeopleState* people = PeopleState::TryCurrent(); people && people->Party) {
    for (const CompanionData& member : *people->Party) {
      names.push_back(member.Npc.Name);
      ids.push_back(member.Npc.Id);
    }
  }
  // Asks who wears it; without a person picker the piece goes on the player.
  if (!GamePresenter::Current().PickPerson(PickWearerTitle, names,
                                           [choose, ids](std::size_t index) {
                                             if (index < ids.size()) choose(ids[index]);
                                           },
                                           {})) {
    // The fallback takes the first party member, and an empty party leaves the piece alone.
    if (!ids.empty()) choose(ids.front());
  }
}

// An item asks for an amount in an input box; a piece is sold whole after a yes or no question.
// Id, price and name are copied out first, because the callbacks run after this method has
// returned.
void InteractItemWindow::ActionSell() {
  if (const ItemBase* item = Item()) {
    const int id = item->Id;
    const int price = item->GetSellPrice();
    const std::string name = item->ColorName();
    InteractUtility::CreateInput(
        SellBox::Title, SellBox::FirstText, SellBox::Prompt(name, 1, price),
        [name, price](engine::ui::Label& prompt, const std::string& text) {
          // While the player types, the prompt follows the text. Where PromptFor has no answer for
          // it, the last prompt stays.
          if (std::optional<std::string> next = SellBox::PromptFor(text, name, price)) {
            prompt.SetText(std::move(*next));
          }
        },
        [this, id, price](CommonInput& box, const std::string& text) {
          // The amount is judged against the number held now, at confirmation, and not the number
          // held when the box was opened.
          const SellBox::Decision d = SellBox::Decide(text, InventoryMgr::GetItemNum(id));
          switch (d.Outcome) {
            // Refusals return without closing the box, so the player can correct the amount. Just
            // the Sell verdict goes on to change the bag and the money.
            case SellBox::Verdict::NotANumber:
            case SellBox::Verdict::TooMany:
              MessageHelper::ShowAlert(d.Message);
              return;
            case SellBox::Verdict::NotEnough:
              MessageHelper::ShowInfo(d.Message, 1.5f);
              return;
            case SellBox::Verdict::Sell:
              break;
          }
          // AddItem takes a signed change, so selling 3 passes -3. The goods go before the money
          // is paid, and the count read below already includes the sale.
          InventoryMgr::AddItem(id, -d.Amount, true);
          MyHelper::AddMoney(static_cast<float>(SellBox::Total(d.Amount, price)), true);
          box.Close();
          if (InventoryMgr::GetItemNum(id) <= 0) {
            Close();
          } else {
            UpdateUI();
          }
        });
    return;
  }
  EquipmentBase* piece = Piece();
  if (!piece) return;
  const int pieceId = piece->Id;
  const int price = piece->GetSellPrice();
  MessageHelper::ShowConfirm(
      "确定要出售" + piece->ColorName() + "吗？\n你可以获得" + std::to_string(price) + "金钱。",
      [this, pieceId, price] {
        // If the piece left the bag while the question was open, no money is paid. The price was
        // captured with the question, so the player gets exactly the sum that was shown.
        const EquipmentBase* sold = InventoryMgr::GetEquip(pieceId);
        if (!sold) return;
        InventoryMgr::RemoveEquip(*sold, true);
        MyHelper::AddMoney(static_cast<float>(price), true);
        Close();
      });
}

std::string InteractItemWindow::TitleText() const {
  return TextOf(title_);
}
std::string InteractItemWindow::DescriptionText() const {
  return TextOf(description_);
}
std::string InteractItemWindow::TypeText() const {
  return TextOf(type_);
}
// Gives null when the node is missing or is no Button, which is why UpdateUI tests both buttons
// before touching them.
engine::ui::Button* InteractItemWindow::UseButton() const {
  return dynamic_cast<engine::ui::Button*>(use_.Get());
}
engine::ui::Button* InteractItemWindow::EquipButton() const {
  return dynamic_cast<engine::ui::Button*>(equip_.Get());
}

}  // namespace tolvarin
