/*
 * Builds a workbench window and plays the crafting sequence over it. Opening loads the recipe
 * table and lists the learned names; picking one goes through CookShow, which records it in
 * nowItem_ for the craft button and the detail clicks to read. Cook checks the materials, resets
 * the crafting panel and starts craft_, which OnUpdate then steps. craft_ reports back through
 * three callbacks that stamp times from clock_, and Animate derives every position, angle and
 * scale from those stamps. canAnim gates the pot and hammer motion, canClose the result panel's
 * close button.
 */
#include "game/ui/mix/MixWindow.h"

#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "game/activities/MixState.h"
#include "game/base/ContentNames.h"
#include "game/base/MessageHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemCatalogue.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/inventory/ItemViews.h"
#include "game/ui/trade/TradeLayout.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;
using trade_ui::AddText;
using trade_ui::PlaceTopLeft;

constexpr float kWidth = 2200.0f;
constexpr float kHeight = 1250.0f;
constexpr float kListX = 48.0f;
constexpr float kListWidth = 720.0f;
constexpr float kTop = 140.0f;
constexpr float kRightX = 820.0f;
// 2200 - 820 - 48 = 1332, which leaves the same 48 margin on the right as kListX leaves on the
// left.
constexpr float kRightWidth = kWidth - kRightX - 48.0f;
constexpr float kEntryHeight = 110.0f;
constexpr float kCellWidth = 200.0f;
constexpr float kCellHeight = 250.0f;
constexpr float kCellGap = 20.0f;
// The crafting panel and its points, in its own top-left coordinates.
constexpr float kPanelWidth = kRightWidth;
constexpr float kPanelHeight = kHeight - kTop - 40.0f;
constexpr float kPotSide = 320.0f;
constexpr float kFlightSide = 120.0f;
// Left edge of a flying tile whose middle sits on the panel's middle: 1332 / 2 - 120 / 2 = 606.
constexpr float kCentreX = kPanelWidth / 2.0f - kFlightSide / 2.0f;
constexpr float kFlightY = 300.0f;
constexpr float kLeftStartX = 80.0f;
// 1332 - 80 - 120 = 1132, so tiles from either side start 80 from their edge and travel the same
// 526 to kCentreX.
constexpr float kRightStartX = kPanelWidth - 80.0f - kFlightSide;
constexpr float kProductSide = 240.0f;

const char* TitleOf(MixKind kind) {
  switch (kind) {
    case MixKind::Cook:
      return "烹饪";
    case MixKind::Medicine:
      return "炼药";
    case MixKind::Make:
      return "打造";
  }
  // Reached only by a value outside the three kinds; every path must return a string.
  return "";
}

float WobbleAngle(float t, float angle) {
  const float p = std::fmod(t, 0.4f);
  if (p < 0.1f) return angle * p / 0.1f;
  if (p < 0.2f) return angle * (1.0f - (p - 0.1f) / 0.1f);
  if (p < 0.3f) return -angle * (p - 0.2f) / 0.1f;
  return -angle * (1.0f - (p - 0.3f) / 0.1f);
}

// One "name+value" line per attribute, the inherent ones first. Each line ends in a newline, so
// ProductShown can append the score directly and still have it on a line of its own.
std::string Attributes(const EquipmentBase& piece) {
  std::string lines;
  for (const auto* list : {&piece.Inherent, &piece.Addition}) {
    for (const IntToFloat& a : *list) {
      char value[32];
      // %g drops trailing zeros: 12.0 is written "12" and 1.5 stays "1.5".
      std::snprintf(value, sizeof value, "%g", static_cast<double>(a.Value));
      lines += InventoryMgr::GetEquipAttributeName(a.Key) + "+" + value + "\n";
    }
  }
  return lines;
}

std::string TwoDecimals(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

}  // namespace

// Creates all fixed widgets once; later calls only fill, show or hide them. Recipe rows are the
// exception, being added by ListRecipes as needed.
MixWindow::MixWindow(MixKind kind, std::string name) : BaseWindow(std::move(name)), kind_(kind) {
  windowType = WindowType::Normal;
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  auto& title = AddText(card, "Title", 48.0f, 36.0f, 800.0f, 80.0f, Theme::TitleSize);
  title.SetText(TitleOf(kind));

  scroll_ = &card.Add<engine::ui::ScrollView>("RecipeScroll");
  PlaceTopLeft(*scroll_, kListX, kTop, kListWidth, kHeight - kTop - 48.0f);
  list_ = &scroll_->ReplaceContent<engine::ui::VerticalLayout>("RecipeList");
  list_->Width = kListWidth;
  list_->FitHeight = true;
  list_->Spacing = 10.0f;
  list_->Pad = {8.0f, 8.0f, 8.0f, 8.0f};
  empty_ = &AddText(card, "Empty", kListX + 20.0f, kTop + 20.0f, kListWidth - 40.0f, 120.0f,
                    Theme::BodySize, true);
  empty_->SetText("还没有学会任何配方");
  empty_->TextColor = Theme::PlaceholderText();

  product_ = &card.Add<engine::ui::Button>("Product");
  PlaceTopLeft(*product_, kRightX + (kRightWidth - 260.0f) / 2.0f, kTop + 20.0f, 260.0f, 260.0f);
  product_->SetLabelShown(false);
  productIcon_ = &product_->Add<IconView>("ProductIcon");
  PlaceTopLeft(*productIcon_, 20.0f, 20.0f, 220.0f, 220.0f);
  // The recipe is looked up at click time from nowItem_, so one listener serves whichever recipe
  // is shown. For making, the piece is shown with the recipe's quality range, hence both the piece
  // and the recipe must be found.
  product_->AddListener([this] {
    const MixData* recipe = FindRecipe(nowItem_);
    const std::string name = MixManager::ProductName(kind_, nowItem_);
    if (kind_ == MixKind::Make) {
      if (const EquipmentBase* piece = InventoryMgr::GetOriEquip(name); piece && recipe) {
        ItemViews::ShowEquip(*piece, true, recipe->MinQuality, recipe->MaxQuality);
      }
    } else if (const ItemBase* item = InventoryMgr::GetItem(name)) {
      ItemViews::ShowItem(*item);
    }
  });
  productName_ =
      &AddText(card, "ProductName", kRightX, kTop + 300.0f, kRightWidth, 64.0f, Theme::BodySize);
  productName_->Horizontal = engine::ui::HAlign::Center;

  materials_ = &card.Add<engine::ui::Widget>("Materials");
  PlaceTopLeft(*materials_, kRightX, kTop + 400.0f, kRightWidth, kCellHeight);
  // Six cells and five gaps take 6 * 200 + 5 * 20 = 1300 of the 1332 available, so the row starts
  // 16 in. Changing MaterialSlots or the cell sizes can push it past the edge.
  const float rowWidth = MaterialSlots * kCellWidth + (MaterialSlots - 1) * kCellGap;
  for (std::size_t i = 0; i < MaterialSlots; ++i) {
    auto& cell = materials_->Add<engine::ui::Button>("Material" + std::to_string(i));
    PlaceTopLeft(cell, (kRightWidth - rowWidth) / 2.0f + i * (kCellWidth + kCellGap), 0.0f,
                 kCellWidth, kCellHeight);
    cell.SetLabelShown(false);
    cellIcons_[i] = &cell.Add<IconView>("Icon");
    PlaceTopLeft(*cellIcons_[i], 30.0f, 16.0f, 140.0f, 140.0f);
    cellTexts_[i] =
        &AddText(cell, "Text", 8.0f, 170.0f, kCellWidth - 16.0f, 64.0f, Theme::CaptionSize);
    cellTexts_[i]->Horizontal = engine::ui::HAlign::Center;
    cell.AddListener([this, i] {
      const MixData* recipe = FindRecipe(nowItem_);
      // The slot number is fixed but the recipe is not: one with fewer materials than slots has no
      // entry for the later cells.
      if (recipe == nullptr || i >= recipe->Data.size()) return;
      if (const ItemBase* item = InventoryMgr::GetItem(recipe->Data[i].Key)) {
        ItemViews::ShowItem(*item);
      }
    });
    cells_[i] = &cell;
  }

  craftButton_ = &card.Add<engine::ui::Button>("CraftButton", TitleOf(kind));
  PlaceTopLeft(*craftButton_, kRightX + (kRightWidth - 320.0f) / 2.0f, kTop + 760.0f, 320.0f,
               96.0f);
  craftButton_->AddListener([this] { Cook(); });

  panel_ = &card.Add<engine::ui::Panel>("CraftPanel");
  PlaceTopLeft(*panel_, kRightX, kTop, kPanelWidth, kPanelHeight);
  panel_->Fill = Theme::PaperDeep();
  pot_ = &panel_->Add<IconView>("Pot");
  // The pot shares its middle with the flying tiles: 300 + 60 - 160 = 200 puts it at 200 to 520,
  // centred on 360. The product image below is centred on the same point.
  PlaceTopLeft(*pot_, (kPanelWidth - kPotSide) / 2.0f,
               kFlightY + kFlightSide / 2.0f - kPotSide / 2.0f, kPotSide, kPotSide);
  const char* potName = kind == MixKind::Cook       ? "灶台"
                        : kind == MixKind::Medicine ? "药炉"
                                                    : "铁砧";
  pot_->Set(IconKind::Object, potName, -1, std::string("Icons/Objects/") + potName);
  hammer_ = &panel_->Add<IconView>("Hammer");
  PlaceTopLeft(*hammer_, (kPanelWidth + kPotSide) / 2.0f + 20.0f, kFlightY - 200.0f, 180.0f,
               180.0f);
  hammer_->Set(IconKind::Object, "铁锤", -1, "Icons/Objects/铁锤");
  // Only making has a hammer; the other kinds keep the widget hidden, so the pointer is valid for
  // all of them.
  hammer_->SetActive(kind == MixKind::Make);
  for (std::size_t i = 0; i < MaterialSlots; ++i) {
    flights_[i].Image = &panel_->Add<IconView>("Flight" + std::to_string(i));
    PlaceTopLeft(*flights_[i].Image, kLeftStartX, kFlightY, kFlightSide, kFlightSide);
  }
  productImage_ = &panel_->Add<IconView>("ProductImage");
  PlaceTopLeft(*productImage_, (kPanelWidth - kProductSide) / 2.0f,
               kFlightY + kFlightSide / 2.0f - kProductSide / 2.0f, kProductSide, kProductSide);
  result_ = &panel_->Add<engine::ui::Panel>("ResultPanel");
  // Spans 560 to 980, below the pot and inside the panel's height of 1070.
  PlaceTopLeft(*result_, 60.0f, kFlightY + 260.0f, kPanelWidth - 120.0f, 420.0f);
  resultText_ = &AddText(*result_, "ResultText", 40.0f, 24.0f, kPanelWidth - 200.0f, 280.0f,
                         Theme::BodySize, true);
  auto& detail = result_->Add<engine::ui::Button>("FinalDetail", "查看装备");
  PlaceTopLeft(detail, (kPanelWidth - 120.0f) / 2.0f - 300.0f, 310.0f, 260.0f, 88.0f);
  detail.AddListener([this] { ShowFinalEquipDetail(); });
  auto& done = result_->Add<engine::ui::Button>("CloseMaking", "收起");
  PlaceTopLeft(done, (kPanelWidth - 120.0f) / 2.0f + 40.0f, 310.0f, 260.0f, 88.0f);
  done.AddListener([this] { CloseMakingPanel(); });
  // Hidden until StartPanel. While it is hidden OnUpdate returns at once, so craft_ is not stepped
  // either.
  panel_->SetActive(false);

  // These callbacks capture this window, so OnDestroyed has to empty them again.
  craft_.OnMaterialTaken = [this](std::size_t index, const std::string& material) {
    MaterialTaken(index, material);
  };
  craft_.OnProduct = [this] { ProductShown(); };
  craft_.OnFinished = [this](bool made) { Finished(made); };
  AddCloseButton();
}

void MixWindow::OnOpen() {
  BaseWindow::OnOpen();
  // The recipe table is read once per window. recipes_ does not change after that, which keeps the
  // pointers from FindRecipe valid.
  if (!loaded_) {
    recipes_ = MixManager::LoadRecipes(kind_);
    loaded_ = true;
  }
  // Learned recipes may have grown since the last opening, so the list is refreshed every time,
  // and the right side stays hidden until a recipe is picked.
  ListRecipes();
  nowItem_.clear();
  product_->SetActive(false);
  productName_->SetActive(false);
  materials_->SetActive(false);
  craftButton_->SetActive(false);
  panel_->SetActive(false);
}

// Rows are pooled: missing ones are added, surplus ones hidden, none removed. With 3 rows and 5
// learned names two rows are added; with 2 names later, three of the five are hidden.
void MixWindow::ListRecipes() {
  // Without a current MixState the list counts as empty and the "Empty" text appears.
  entryNames_ = MixState::HasCurrent() ? MixManager::Learned(kind_) : std::vector<std::string>{};
  while (entries_.size() < entryNames_.size()) {
    auto& entry = list_->Add<engine::ui::Button>("Recipe");
    entry.Width = kListWidth - 16.0f;
    entry.Height = kEntryHeight;
    auto& icon = entry.Add<IconView>("Icon");
    PlaceTopLeft(icon, 12.0f, 10.0f, 90.0f, 90.0f);
    if (engine::ui::Label* label = entry.GetLabel()) {
      PlaceTopLeft(*label, 120.0f, 0.0f, kListWidth - 160.0f, kEntryHeight);
      label->Horizontal = engine::ui::HAlign::Left;
      label->Vertical = engine::ui::VAlign::Middle;
      label->BestFit = true;
      label->Wrap = false;
    }
    const std::size_t index = entries_.size();
    // The row remembers its index rather than a name, because a reused row may stand for another
    // recipe after the next refresh.
    entry.AddListener([this, index] {
      if (index < entryNames_.size()) CookShow(entryNames_[index]);
    });
    entries_.push_back(&entry);
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const bool used = i < entryNames_.size();
    entries_[i]->SetActive(used);
    if (!used) continue;
    const std::string& name = entryNames_[i];
    entries_[i]->SetText(name);
    const ItemBase* item = InventoryMgr::GetItem(name);
    // A learned name in making need not be an item itself; the second try looks for the drawing
    // item named by the leading part of the name plus the suit drawing suffix.
    if (item == nullptr && kind_ == MixKind::Make) {
      item = InventoryMgr::GetItem(engine::Text::Substring(name, 0, 5) +
                                   std::string(names::kSuitDrawing));
    }
    if (auto* icon = dynamic_cast<IconView*>(entries_[i]->Find("Icon"))) {
      if (item != nullptr) {
        icon->SetItem(*item);
      } else {
        // With no item found, the icon is set from the bare name.
        icon->Set(IconKind::Item, name);
      }
    }
  }
  empty_->SetActive(entryNames_.empty());
  list_->MarkLayoutDirty();
}

// Takes the learned name, not the product's name. Returns a pointer into recipes_, or null when
// the table lacks it; callers must check.
const MixData* MixWindow::FindRecipe(const std::string& name) const {
  for (const MixData& recipe : recipes_) {
    if (recipe.Name == name) return &recipe;
  }
  return nullptr;
}

// Also called by Finished to refresh the shown recipe, since a run takes materials and the
// shortfalls may have changed.
void MixWindow::CookShow(const std::string& recipe) {
  nowItem_ = recipe;
  const MixData* found = FindRecipe(recipe);
  const std::string product = MixManager::ProductName(kind_, recipe);
  product_->SetActive(true);
  productName_->SetActive(true);
  if (kind_ == MixKind::Make) {
    if (const EquipmentBase* piece = InventoryMgr::GetOriEquip(product)) {
      productIcon_->SetEquip(*piece);
      productName_->SetText(piece->ColorName());
    }
  } else if (const ItemBase* item = InventoryMgr::GetItem(product)) {
    productIcon_->SetItem(*item);
    productName_->SetText(item->ColorName());
  }
  craftButton_->SetActive(true);
  materials_->SetActive(true);
  // All cells are hidden first, so a recipe with two materials does not keep cells of an earlier
  // one with five.
  for (engine::ui::Button* cell : cells_)
    cell->SetActive(false);
  if (found == nullptr) {
    engine::Log::Debug(std::string("MixWindow: no recipe ") + recipe + " in " +
                       MixManager::TablePath(kind_));
    return;
  }
  // Materials beyond the six slots are not displayed; Cook still hands the whole recipe to the
  // check and to craft_.
  for (std::size_t i = 0; i < found->Data.size() && i < MaterialSlots; ++i) {
    const StringToInt& material = found->Data[i];
    cells_[i]->SetActive(true);
    if (const ItemBase* item = InventoryMgr::GetItem(material.Key)) {
      cellIcons_[i]->SetItem(*item);
    } else {
      cellIcons_[i]->Set(IconKind::Item, material.Key);
    }
    cellTexts_[i]->SetText(material.Key + " ×" + std::to_string(material.Value));
    cellShort_[i] = !InventoryMgr::ItemCheck(material.Key, material.Value, false);
    // The card is paper: a shortfall is red, enough is the ink of every other text.
    cellTexts_[i]->TextColor = cellShort_[i] ? Theme::Vermilion() : Theme::Ink();
  }
}

// Checks come before any visible change: a running craft, an unknown recipe or missing materials
// leave the panel as it was.
void MixWindow::Cook() {
  if (craft_.Running()) return;  // a run is going: the button waits for it
  const MixData* recipe = FindRecipe(nowItem_);
  if (recipe == nullptr) return;
  if (!MixManager::HasMaterials(*recipe, true)) return;
  const MixData chosen = *recipe;
  // Must come before Start: it clears the flights and stamps, and would wipe out anything a
  // callback had already set for this run.
  StartPanel();
  const std::string maker =
      PeopleState::HasCurrent() ? PeopleState::Current().Player().Name : std::string();
  if (!craft_.Start(kind_, chosen, maker)) {
    // The run did not begin, so undo what StartPanel set; otherwise canClose would stay false with
    // no Finished to restore it.
    canAnim = false;
    canClose = true;
    panel_->SetActive(false);
  }
}

// Puts all animation state back to the start. A stamp of -1 means "not started" for flights and
// product, since clock_ begins at 0 and a real stamp is never negative.
void MixWindow::StartPanel() {
  canAnim = true;
  canClose = false;
  clock_ = 0.0f;
  productShown_ = -1.0f;
  pot_->Rotation = 0.0f;
  pot_->ScaleX = pot_->ScaleY = 1.0f;
  // A painted tile cannot turn about the vertical axis (its letters would read backwards):
  // the hammer swings from upright towards the anvil instead.
  hammer_->Rotation = 0.0f;
  for (Flight& flight : flights_) {
    flight.Image->SetActive(false);
    flight.Started = -1.0f;
  }
  productImage_->SetActive(false);
  result_->SetActive(false);
  panel_->SetActive(true);
}

void MixWindow::MaterialTaken(std::size_t index, const std::string& material) {
  // The index wraps at six, so a seventh material (index 6) reuses the first tile. Even indexes
  // start on the left, odd ones on the right.
  Flight& flight = flights_[index % MaterialSlots];
  if (const ItemBase* item = InventoryMgr::GetItem(material)) flight.Image->SetItem(*item);
  flight.StartX = index % 2 == 0 ? kLeftStartX : kRightStartX;
  // Placed at its start before being shown, as the tile may still stand where an earlier flight
  // ended.
  flight.Image->X = flight.StartX;
  flight.Started = clock_;
  flight.Image->SetActive(true);
}

void MixWindow::ProductShown() {
  const std::string product = craft_.Product();
  if (kind_ == MixKind::Make) {
    // Making shows the piece craft_ actually made, with its own attributes and score, rather than
    // the catalogue piece CookShow displays.
    if (const auto& piece = craft_.MadeEquip()) {
      productImage_->SetEquip(*piece);
      resultText_->SetText(piece->ColorName() + "\n" + Attributes(*piece) +
                           "评分:" + TwoDecimals(piece->Score));
      result_->SetActive(true);
    }
  } else if (const ItemBase* item = InventoryMgr::GetItem(product)) {
    productImage_->SetItem(*item);
  }
  // The materials vanish as the product appears; clearing the stamps makes Animate skip them.
  for (Flight& flight : flights_) {
    flight.Image->SetActive(false);
    flight.Started = -1.0f;
  }
  productImage_->SetActive(true);
  // Starts the grow-in, and the line after it brings pot and hammer to rest.
  productShown_ = clock_;
  canAnim = false;
}

void MixWindow::Finished(bool made) {
  canAnim = false;
  canClose = true;
  // After a successful making the panel stays up with the result until CloseMakingPanel; in the
  // other cases it goes away here.
  if (kind_ != MixKind::Make || !made) panel_->SetActive(false);
  if (!nowItem_.empty()) CookShow(nowItem_);
  // With canAnim now false this settles the pot at its rest pose. OnUpdate would not do it, as it
  // returns early once the panel is hidden.
  Animate();
}

void MixWindow::ShowFinalEquipDetail() {
  const auto& piece = craft_.MadeEquip();
  if (piece) ItemViews::ShowEquip(*piece);
}

void MixWindow::CloseMakingPanel() {
  // canClose is false from StartPanel until Finished, so the result panel cannot be put away in
  // the middle of a run.
  if (!canClose) return;
  panel_->SetActive(false);
  result_->SetActive(false);
}

void MixWindow::OnUpdate(float dt) {
  if (!panel_->ActiveSelf()) return;
  // The clock moves before Step, so callbacks fired inside it stamp the current time and Animate
  // then draws their first frame at progress 0.
  clock_ += dt;
  craft_.Step(dt);
  Animate();
}

void MixWindow::Animate() {
  const MixCraft::Timing& timing = MixCraft::TimingOf(kind_);
  if (kind_ == MixKind::Make) {
    pot_->Rotation = 0.0f;
    // A sawtooth: the scale climbs from 1.0 towards 1.2 over 0.2 seconds and snaps back. At clock_
    // 0.3 it is 1.1. The hammer likewise swings from 0 towards 25 every 0.25 seconds.
    const float pulse = canAnim ? 1.0f + 0.2f * std::fmod(clock_, 0.2f) / 0.2f : 1.0f;
    pot_->ScaleX = pot_->ScaleY = pulse;
    hammer_->Rotation = canAnim ? 25.0f * std::fmod(clock_, 0.25f) / 0.25f : 0.0f;
  } else {
    pot_->Rotation = canAnim ? WobbleAngle(clock_, 10.0f) : 0.0f;
  }
  for (Flight& flight : flights_) {
    if (flight.Started < 0.0f) continue;
    float t = (clock_ - flight.Started) / timing.MaterialMove;
    // Clamped so that a tile stays at the centre after arriving. Halfway, one from the left is at
    // 80 + 0.5 * 526 = 343.
    t = t < 0.0f ? 0.0f : t > 1.0f ? 1.0f : t;
    flight.Image->X = flight.StartX + t * (kCentreX - flight.StartX);
  }
  if (productShown_ >= 0.0f) {
    float t = (clock_ - productShown_) / 0.3f;
    t = t > 1.0f ? 1.0f : t;
    // Grows from 0.7 to full size in 0.3 seconds; after 0.15 seconds the scale is 0.85.
    productImage_->ScaleX = productImage_->ScaleY = 0.7f + 0.3f * t;
  }
}

// Refuses a close during a run and tells the player why for 1.5 seconds. OnClose does not rely on
// this check.
bool MixWindow::AllowClose() {
  if (craft_.Running()) {
    MessageHelper::ShowInfo(BusyText, 1.5f);
    return false;
  }
  return true;
}

void MixWindow::OnClose() {
  // A program close never waits: the run ends now, product and all.
  if (craft_.Running()) craft_.Finish();
  // Comes after Finish because Finished leaves the panel up when a making succeeds.
  panel_->SetActive(false);
  BaseWindow::OnClose();
}

void MixWindow::OnDestroyed() {
  BaseWindow::OnDestroyed();
  // The run is completed only while both the people state and the item catalogue still exist;
  // without them it is dropped.
  if (craft_.Running() && PeopleState::HasCurrent() && ItemCatalogue::HasCurrent()) {
    craft_.Finish();
  }
  craft_.OnMaterialTaken = nullptr;
  craft_.OnProduct = nullptr;
  craft_.OnFinished = nullptr;
}

std::vector<std::string> MixWindow::RecipeTexts() const {
  return entryNames_;
}

// Skips hidden cells in the same order as MaterialShort, so entry i of both lists describes the
// same material.
std::vector<std::string> MixWindow::MaterialTexts() const {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < MaterialSlots; ++i) {
    if (cells_[i]->ActiveSelf()) texts.push_back(cellTexts_[i]->Text());
  }
  return texts;
}

std::vector<bool> MixWindow::MaterialShort() const {
  std::vector<bool> flags;
  for (std::size_t i = 0; i < MaterialSlots; ++i) {
    if (cells_[i]->ActiveSelf()) flags.push_back(cellShort_[i]);
  }
  return flags;
}

float MixWindow::PotRotation() const {
  return pot_->Rotation;
}
// ScaleX speaks for both axes, as StartPanel and Animate set the two together.
float MixWindow::PotScale() const {
  return pot_->ScaleX;
}

}  // namespace tolvarin
