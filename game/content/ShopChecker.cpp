/*
 * Checks shops, which have no link to their keeper other than a shared name: a shop opens through
 * a person, an object with the trade property, or the computer. Slots refer to goods by name too,
 * and the slot's Type decides whether that name is an item or a piece of equipment. References
 * ties these names together and compares level gates with the goods, Rules asks whether the keeper
 * can be reached, and Required looks across all slots for the kinds of offer the game needs. The
 * computer is named separately in several places because it is a shop without a trade property of
 * its own to prove.
 */
#include <algorithm>
#include <string>

#include "game/base/ContentNames.h"
#include "game/content/CheckTables.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"
#include "game/items/EquipmentBase.h"

// TradeData: the shops, named like the person or the object that keeps them.
namespace tolvarin {
namespace {

using namespace check;

constexpr auto kFile = ContentFileId::TradeData;

// The strong goods a shop may sell only from a level: books of arts and of internal arts and
// title certificates of quality RARE or better.
bool IsGatedKind(const ItemBase& item) {
  const bool kind = item.SubType == ItemSubType::SkillBook ||
                    item.SubType == ItemSubType::GongFaBook || item.SubType == ItemSubType::Title;
  // The comparison relies on ObjectQuality values rising with quality, so RARE itself and
  // everything numbered above it is included. Reordering that enum would change which goods need a
  // gate.
  return kind && static_cast<int>(item.Quality) >= static_cast<int>(ObjectQuality::RARE);
}

class ShopChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "shops"; }

  void Records(CheckContext& c) const override {
    const auto& trades = c.Data().Trades;
    const TableView table = ViewOf(kFile, trades, false);
    CheckIdentities(c, table);
    CheckNamedValues(c, table, trades);
    for (std::size_t i = 0; i < trades.size(); ++i) {
      const TradeData& trade = trades[i];
      const std::string label = table.Label(i);
      // A multiplier of 0 is refused too, not only negative ones.
      if (trade.Multi <= 0) c.Problem(kFile, label, "Multi", "a price multiplier must be above 0");
      for (std::size_t s = 0; s < trade.Slots.size(); ++s) {
        const TradeSlotData& slot = trade.Slots[s];
        const std::string at = At("Slots", s);
        if (slot.Name.empty()) c.Problem(kFile, label, at + ".Name", "no goods named");
        if (!InRange(slot.Type, 0, 1)) {
          c.Problem(kFile, label, at + ".Type", "not 0 (item) or 1 (equipment)");
        }
        if (!InRange(slot.PriceType, 0, 2)) {
          c.Problem(kFile, label, at + ".PriceType", "not 0 (money), 1 (fame) or 2 (item)");
        }
        // A price of -1 is accepted; -2 is the first value reported.
        if (slot.Price < -1) c.Problem(kFile, label, at + ".Price", "below -1");
        if (slot.MaxNum < 0 || slot.Num < 0) {
          c.Problem(kFile, label, at + ".MaxNum", "a stock below 0");
        }
        // The qualities of a slot are plain numbers, hence the casts. The bounds are compared only
        // when both are named values, and CheckNamedNumber looks at each one by itself.
        const bool named = engine::IsNamedValue(static_cast<ObjectQuality>(slot.MinQuality)) &&
                           engine::IsNamedValue(static_cast<ObjectQuality>(slot.MaxQuality));
        c.CheckNamedNumber<ObjectQuality>(kFile, label, at + ".MinQuality", slot.MinQuality);
        c.CheckNamedNumber<ObjectQuality>(kFile, label, at + ".MaxQuality", slot.MaxQuality);
        if (named && slot.MinQuality > slot.MaxQuality) {
          c.Problem(kFile, label, at + ".MaxQuality", "below MinQuality");
        }
        // A level of 0 is fine at this point; References demands more for strong goods and for
        // gear.
        if (slot.NeedLevel < 0) c.Problem(kFile, label, at + ".NeedLevel", "below 0");
      }
    }
  }

  void References(CheckContext& c) const override {
    const auto& trades = c.Data().Trades;
    for (std::size_t i = 0; i < trades.size(); ++i) {
      const TradeData& trade = trades[i];
      const std::string label = ContentSet::Label(trade.Name, i);
      const SceneObjectData* object = c.FindObject(trade.Name);
      const bool objectShop =
          object != nullptr &&
          std::any_of(object->Properties.begin(), object->Properties.end(),
                      [](const SceneObjectProperty& p) { return p.Name == names::kTrade; });
      // A loaded object must have the trade property to count as a counter. If HasObject accepts
      // the name but FindObject gives no record, there are no properties to inspect and the shop
      // is given the benefit of the doubt.
      const bool counter = objectShop || (object == nullptr && c.HasObject(trade.Name));
      // Any one of the three ways in is enough. An object without the property does no harm when a
      // person of the same name exists.
      if (trade.Name != names::kComputerObject && !counter && !c.HasNpc(trade.Name)) {
        c.Problem(kFile, label, "Name",
                  "no person and no scene object with the property \"交易\" has this name; "
                  "nothing opens the shop");
      }
      for (std::size_t s = 0; s < trade.Slots.size(); ++s) {
        const TradeSlotData& slot = trade.Slots[s];
        const std::string at = At("Slots", s);
        if (slot.Type == 0 && !c.HasItem(slot.Name)) {
          c.Problem(kFile, label, at + ".Name", "no item named " + Quoted(slot.Name));
        }
        if (slot.Type == 1 && !c.HasEquip(slot.Name)) {
          c.Problem(kFile, label, at + ".Name", "no equipment template named " + Quoted(slot.Name));
        }
        // Only item slots are looked up, and an unknown item gives null and is skipped, having
        // been reported above. Any level above 0 satisfies the gate, whatever the item.
        if (const ItemBase* item = slot.Type == 0 ? c.FindItem(slot.Name) : nullptr;
            item != nullptr && IsGatedKind(*item) && slot.NeedLevel <= 0) {
          c.Problem(kFile, label, at + ".NeedLevel",
                    Quoted(slot.Name) +
                        " is a book, an art or a title of quality RARE or better; it needs a "
                        "level gate (NeedLevel above 0)");
        }
        // Gear that cannot be worn yet is not offered yet: the entry opens at the wearing level.
        if (const EquipmentBase* gear = slot.Type == 1 ? c.FindEquip(slot.Name) : nullptr;
            gear != nullptr && gear->Level > slot.NeedLevel) {
          // Gear worn from level 30 with NeedLevel 20 is reported; NeedLevel 30 or higher passes.
          c.Problem(kFile, label, at + ".NeedLevel",
                    Quoted(slot.Name) + " is worn from level " + std::to_string(gear->Level) +
                        "; its entry opens at level " + std::to_string(slot.NeedLevel));
        }
        // PriceItem matters only for price type 2, so a leftover name under money or fame is
        // ignored.
        if (slot.PriceType == 2 && !c.HasItem(slot.PriceItem)) {
          c.Problem(kFile, label, at + ".PriceItem",
                    "an item price needs an existing item, found " + Quoted(slot.PriceItem));
        }
      }
    }
  }

  void Rules(CheckContext& c) const override {
    if (!c.Complete(ContentFileId::SceneData)) return;  // an unread scene may place them
    const auto& trades = c.Data().Trades;
    for (std::size_t i = 0; i < trades.size(); ++i) {
      const std::string& name = trades[i].Name;
      // The computer's place in a scene is tested by the scene object checker, so it is not
      // repeated here.
      if (name == names::kComputerObject) continue;
      const bool placed = c.PlacedPeople().count(name) != 0 || c.PlacedObjects().count(name) != 0;
      // A name that belongs to no loaded person or object is passed over, since References tests
      // whether a keeper exists. With both, one placed keeper is enough.
      if ((c.FindNpc(name) != nullptr || c.FindObject(name) != nullptr) && !placed) {
        c.Problem(kFile, ContentSet::Label(name, i), "Name",
                  "the shop's keeper or counter stands in no scene; nobody reaches the shop");
      }
    }
  }

  void Required(CheckContext& c) const override {
    const std::string computer(names::kComputerObject);
    // This comes before the completeness test, so the computer's shop is asked for even when other
    // shops could not be read.
    if (!c.HasTrade(computer)) {
      c.Problem(kFile, computer, "", "required shop of the computer is missing");
    }
    if (!c.Complete(kFile)) return;  // an unread shop may sell it
    bool priceTypes[3] = {false, false, false};
    bool equipRange = false, food = false, stake = false;
    for (const TradeData& trade : c.Data().Trades) {
      for (const TradeSlotData& slot : trade.Slots) {
        // The range test protects the array index, as the number comes straight from the data and
        // Records only reports a bad one without removing it.
        if (slot.PriceType >= 0 && slot.PriceType <= 2) priceTypes[slot.PriceType] = true;
        // A range needs a maximum strictly above the minimum; equal bounds describe one fixed
        // quality.
        if (slot.Type == 1 && slot.MaxQuality > slot.MinQuality) equipRange = true;
        const ItemBase* item = slot.Type == 0 ? c.FindItem(slot.Name) : nullptr;
        if (item != nullptr && slot.PriceType == 0 &&
            (item->SubType == ItemSubType::Food || item->SubType == ItemSubType::Wine)) {
          food = true;
        }
        if (slot.Type == 0 && slot.Name == names::kCasinoStake) stake = true;
      }
    }
    for (int type = 0; type < 3; ++type) {
      if (!priceTypes[type]) {
        c.Problem(kFile, "", "Slots", "no slot with PriceType " + std::to_string(type));
      }
    }
    if (!equipRange) c.Problem(kFile, "", "Slots", "no equipment slot with a quality range");
    // Food is recognised by the SubType of the item record. With InternalData partly read, a slot
    // may sell food whose record was not found, so the report waits.
    if (!food && c.Complete(ContentFileId::InternalData)) {
      c.Problem(kFile, "", "Slots",
                "no food or wine sold for money: the \"民以食为天\" bounty draws from nothing");
    }
    const std::string casino(names::kCasinoStake);
    // The stake need not be sold in a shop, as long as it can be obtained in some other way.
    if (!stake && !c.IsObtainable(casino)) {
      c.Problem(kFile, casino, "", "the casino stake cannot be had in play");
    }
  }

  void Counts(CheckContext& c, bool asProblems) const override {
    Count(c, kFile, "shops", static_cast<int>(c.Data().Trades.size()), 8, asProblems);
  }
};

}  // namespace

// The class is hidden in the unnamed namespace, so other files create it through this function and
// own the result.
std::unique_ptr<FileChecker> MakeShopChecker() {
  return std::make_unique<ShopChecker>();
}

}  // namespace tolvarin
