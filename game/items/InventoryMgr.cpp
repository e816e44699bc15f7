/*
 * Gathers the inventory operations behind one front and forwards them to the classes that do the
 * work. The helpers at the top build a new worker for each call from the current catalogue and
 * people, so no state is kept here and a call acts on what is current at that moment. Making a
 * piece and owning it are separate steps: GenerateEquip only returns it, and AddEquip puts it in a
 * backpack. ActionEquip then marks the wearer on the piece held there.
 */
#include "game/items/InventoryMgr.h"

#include <stdexcept>
#include <utility>

#include "game/characters/PeopleState.h"
#include "game/items/BackpackEdit.h"
#include "game/items/EquipQualityDatabase.h"
#include "game/items/EquipWearing.h"
#include "game/items/EquipmentMaker.h"
#include "game/items/EquipmentValue.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemNames.h"
#include "game/items/SupplyBox.h"

namespace tolvarin {

namespace {

// Asked for on each call and not kept, so no reference to an earlier catalogue lingers here.
const ItemCatalogue& Catalogue() {
  return ItemCatalogue::Current();
}

// The editor only holds references to the two current objects, so it is meant to be used within
// the calling expression and not stored.
BackpackEdit Edit() {
  return BackpackEdit(ItemCatalogue::Current(), PeopleState::Current());
}

// The maker advances the catalogue's own counter through the reference, so ids run on from one
// maker to the next. A null counter is stopped here, before it would be dereferenced.
EquipmentMaker Maker() {
  ItemCatalogue& catalogue = ItemCatalogue::Current();
  if (catalogue.EquipId == nullptr)
    throw std::logic_error("the item catalogue has no equipment id");
  return EquipmentMaker(catalogue, *catalogue.EquipId);
}

}  // namespace

const ItemBase* InventoryMgr::GetItem(int id) {
  return Catalogue().FindItem(id);
}

const ItemBase* InventoryMgr::GetItem(const std::string& name) {
  return Catalogue().FindItem(name);
}

// The catalogue's shared template, not a piece anyone owns; GenerateEquip makes a changeable copy.
// Null when there is no such template.
const EquipmentBase* InventoryMgr::GetOriEquip(int id) {
  return Catalogue().FindEquip(id);
}

const EquipmentBase* InventoryMgr::GetOriEquip(const std::string& name) {
  return Catalogue().FindEquip(name);
}

std::vector<std::string> InventoryMgr::GetItemsBySubType(ItemSubType type) {
  return Catalogue().ItemNamesOf(type);
}

std::vector<const ItemBase*> InventoryMgr::GetItemsByType(ItemType type) {
  return Catalogue().ItemsOf(type);
}

// The id here is the one Roll gave the piece, not a template id as in GetOriEquip. The slot owns
// the piece, so the pointer must not be used once that slot is removed.
EquipmentBase* InventoryMgr::GetEquip(int id) {
  return Edit().PlayerEquip(id);
}

int InventoryMgr::GetItemNum(int id) {
  return Edit().ItemNum(id);
}

int InventoryMgr::GetItemNum(const std::string& name) {
  return Edit().ItemNum(name);
}

bool InventoryMgr::ItemCheck(int id, int num, bool show) {
  return Edit().ItemCheck(id, num, show);
}

bool InventoryMgr::ItemCheck(const std::string& name, int num, bool show) {
  return Edit().ItemCheck(name, num, show);
}

void InventoryMgr::AddItem(const std::string& name, bool show, const std::string& npcId) {
  Edit().AddItem(name, 1, show, npcId);
}

void InventoryMgr::AddItem(const std::string& name, int num, bool show, const std::string& npcId) {
  Edit().AddItem(name, num, show, npcId);
}

void InventoryMgr::AddItem(int id, bool show, const std::string& npcId) {
  Edit().AddItem(id, 1, show, npcId);
}

void InventoryMgr::AddItem(int id, int num, bool show, const std::string& npcId) {
  Edit().AddItem(id, num, show, npcId);
}

// Works on the backpack handed in, so neither the catalogue nor the running people are consulted.
void InventoryMgr::AddItemToSlot(const ItemBase& item, int num, bool show, BackpackBase& backpack) {
  BackpackEdit::AddItemToSlot(item, num, show, backpack);
}

// Empty when the template is missing. Otherwise the new piece has already used up an id, even if
// it is never added to a backpack.
std::optional<EquipmentBase> InventoryMgr::GenerateEquip(int id, ObjectQuality quality,
                                                         const std::string& maker) {
  return Maker().Generate(id, quality, maker);
}

std::optional<EquipmentBase> InventoryMgr::GenerateEquip(const std::string& name,
                                                         ObjectQuality quality,
                                                         const std::string& maker) {
  return Maker().Generate(name, quality, maker);
}

// Rolls eb itself and makes no clone, so its quality, type and level must be set beforehand.
EquipmentBase& InventoryMgr::GenerateEquip(EquipmentBase& eb) {
  return Maker().Roll(eb);
}

// The type decides the formula here; in the form with a value the id decides and the value may
// scale the result.
float InventoryMgr::EquipInNum(int id, const EquipmentBase& eb) {
  return EquipmentMaker::EquipInNum(id, eb);
}

float InventoryMgr::EquipInNum(int id, const EquipmentBase& eb, float value) {
  return EquipmentMaker::EquipInNum(id, eb, value);
}

float InventoryMgr::QualityFactor(ObjectQuality quality) {
  return EquipmentMaker::QualityFactor(quality);
}

float InventoryMgr::QualityRoll(ObjectQuality quality) {
  return EquipmentMaker::QualityRoll(quality);
}

float InventoryMgr::ScoreWeight(int attributeId) {
  return EquipmentValue::ScoreWeight(attributeId);
}

float InventoryMgr::CalculateScore(const std::vector<IntToFloat>& nums) {
  return EquipmentValue::CalculateScore(nums);
}

// Reads e.Score as stored: after a change to Inherent, store a new CalculateScore result first.
float InventoryMgr::CalculatePrice(const EquipmentBase& e) {
  return EquipmentValue::CalculatePrice(e);
}

// Taken by value and moved on, so later changes to the caller's own piece do not reach the
// backpack.
void InventoryMgr::AddEquip(EquipmentBase eb, bool show, int npcId) {
  Edit().AddEquip(std::move(eb), show, npcId);
}

// eb must be the piece inside the slot, such as GetEquip returns; an equal copy matches no slot.
// As the slot owns it, the reference is not to be used after this call.
void InventoryMgr::RemoveEquip(const EquipmentBase& eb, bool show, int npcId) {
  Edit().RemoveEquip(eb, show, npcId);
}

void InventoryMgr::RemoveEquip(int id, bool show, int npcId) {
  Edit().RemoveEquip(id, show, npcId);
}

// The wearer is written into eb itself, so it must be the backpack's piece: marking a copy would
// leave the backpack unchanged.
void InventoryMgr::ActionEquip(EquipmentBase& eb, const NpcData& npc) {
  EquipWearing(PeopleState::Current()).PutOn(eb, npc);
}

void InventoryMgr::ActionUnEquip(EquipmentBase& eb) {
  EquipWearing(PeopleState::Current()).TakeOff(eb);
}

std::string InventoryMgr::QualityName(ObjectQuality q) {
  return ItemNames::Quality(q);
}

std::string InventoryMgr::QualityColorName(ObjectQuality q) {
  return ItemNames::QualityColor(q);
}

std::string InventoryMgr::GetEquipAttributeName(int id) {
  return ItemNames::EquipAttribute(id);
}

bool InventoryMgr::IsEquipSuit(const std::string& name) {
  return ItemNames::IsEquipSuit(name);
}

std::string InventoryMgr::GetUpgradeColor(int a) {
  return ItemNames::UpgradeColor(a);
}

ObjectQuality InventoryMgr::RandomQuality() {
  return EquipQualityDatabase::RandomQuality();
}

// rates[0] is the chance of quality 0, rates[1] of quality 1 and so on. An empty list ends in
// NORMAL.
ObjectQuality InventoryMgr::RandomQuality(const std::vector<float>& rates) {
  return EquipQualityDatabase::RandomQuality(rates);
}

// Maker() throws before anything is drawn when the catalogue has no equipment id; the same goes
// for RandomWeapon.
void InventoryMgr::RandomEquip(int type) {
  SupplyBox(Maker(), PeopleState::Current()).RandomEquip(type);
}

void InventoryMgr::RandomWeapon(int type) {
  SupplyBox(Maker(), PeopleState::Current()).RandomWeapon(type);
}

}  // namespace tolvarin
