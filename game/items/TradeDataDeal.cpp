/*
 * Carries out shop trades for the running game's player. A purchase passes the level gate, then
 * the amount and stock checks, then Pay, and only after payment are the goods handed over and the
 * slot's stock lowered; a refusal on the way leaves stock and currency as they were. BuyOne and
 * BuyMany share these steps, while SellItem runs the exchange the other way and SellPrompt only
 * words it. The class keeps no state: stock lives in the slot, and currency and goods are reached
 * through PeopleState, InventoryMgr and MyHelper.
 */
#include "game/items/TradeDataDeal.h"

#include <cctype>
#include <limits>

#include "game/base/MessageHelper.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/items/EquipQualityDatabase.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemCatalogue.h"

namespace tolvarin {
namespace {

// Display time passed with the short ShowInfo lines; alerts take no duration.
constexpr float kLineSeconds = 1.5f;

// Falls back to the raw PriceItem text when the item is not found, so the price line still names
// something.
std::string PriceItemName(const TradeSlotData& slot) {
  const ItemBase* item = InventoryMgr::GetItem(slot.PriceItem);
  return item != nullptr ? item->Name : slot.PriceItem;
}

}  // namespace

// Trims both ends, drops one sign, then builds the number digit by digit. " +12 " gives 12, while
// "1 2", "-3" and "++5" give nothing.
std::optional<int> TradeDataDeal::ParseAmount(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  // The cast matters: isspace is undefined for negative values, which bytes of non-ASCII text can
  // be where char is signed.
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
    ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
    --end;
  if (begin < end && text[begin] == '+') ++begin;
  // Catches empty text, text of spaces only and a lone '+'.
  if (begin == end) return std::nullopt;
  long long value = 0;
  for (std::size_t i = begin; i < end; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Testing after each digit keeps value within int before the next multiplication, so the long
    // long cannot overflow however long the text is. "2147483648" is refused at its last digit.
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
  }
  // Leading zeros pass ("007" is 7), but "0" and "000" end here.
  if (value < 1) return std::nullopt;
  return static_cast<int>(value);
}

int TradeDataDeal::UnitPrice(const TradeData& shop, const TradeSlotData& slot) {
  return shop.GetPrice(slot, ItemCatalogue::Current());
}

// PriceType 2 counts an item and 1 reads fame; other values mean money. The money is cut to a
// whole number for display, so 99.9 shows as 99, while Pay compares the uncut amount.
std::int64_t TradeDataDeal::Held(const TradeSlotData& slot) {
  if (slot.PriceType == 2) return InventoryMgr::GetItemNum(slot.PriceItem);
  const NpcData& player = PeopleState::Current().Player();
  if (slot.PriceType == 1) return player.Fame;
  return static_cast<std::int64_t>(player.GetMoney());
}

std::string TradeDataDeal::PriceLine(const TradeData& shop, const TradeSlotData& slot) {
  const std::string price = std::to_string(UnitPrice(shop, slot));
  const std::string held = std::to_string(Held(slot));
  if (slot.PriceType == 2) return "所需" + PriceItemName(slot) + ":" + price + "/" + held;
  if (slot.PriceType == 1) return "所需声望:" + price + "/" + held;
  return "售价:" + price + "/" + held;
}

// Checks before it takes, so false means nothing was deducted. Callers hand over goods only after
// true.
bool TradeDataDeal::Pay(const TradeSlotData& slot, std::int64_t total) {
  // A negative total counts as free; otherwise the negations below would give currency to the
  // player.
  if (total < 0) total = 0;
  const bool fitsCount = total <= std::numeric_limits<int>::max();
  if (slot.PriceType == 2) {
    if (!fitsCount) {
      // The total cannot be passed as an int, so the largest count stands in for it to bring up
      // the shortfall message. The result is ignored because the payment is refused either way.
      InventoryMgr::ItemCheck(slot.PriceItem, std::numeric_limits<int>::max(), true);
      return false;
    }
    if (!InventoryMgr::ItemCheck(slot.PriceItem, static_cast<int>(total), true)) return false;
    if (total > 0) InventoryMgr::AddItem(slot.PriceItem, -static_cast<int>(total), true);
    return true;
  }
  if (slot.PriceType == 1) {
    // CheckFame comes first so that its message can appear even for a total too large for int. The
    // cast below is reached only when the total fits.
    if (!MyHelper::CheckFame(static_cast<float>(total), true) || !fitsCount) return false;
    MyHelper::AddFame(-static_cast<int>(total), true);
    return true;
  }
  // Money is a float: compare the exact total with what the player has, not a rounded one.
  const double money = PeopleState::Current().Player().GetMoney();
  // Float cannot hold 16777217 and rounds it to 16777216, so a player with 16777216 would pass a
  // float comparison. Both values are exact as doubles here, and the purchase is refused.
  if (static_cast<double>(total) > money) {
    // Called for its message only. The largest float is passed because the rounded total might
    // equal the player's money and pass the check.
    MyHelper::CheckMoney(std::numeric_limits<float>::max(), true);
    return false;
  }
  MyHelper::AddMoney(-static_cast<float>(total), true);
  return true;
}

// Takes no payment and leaves slot.Num alone; the callers do both.
void TradeDataDeal::HandOver(const TradeSlotData& slot, int count) {
  if (count <= 0) return;
  // Type 0 goods are added in one call with a count. Other types are equipment and are generated
  // singly, as pieces of one purchase can differ in quality.
  if (slot.Type == 0) {
    InventoryMgr::AddItem(slot.Name, count, true);
    return;
  }
  for (int i = 0; i < count; ++i) {
    const ObjectQuality quality = EquipQualityDatabase::GetRandomQuality(
        static_cast<ObjectQuality>(slot.MinQuality), static_cast<ObjectQuality>(slot.MaxQuality));
    if (auto piece = InventoryMgr::GenerateEquip(slot.Name, quality, "")) {
      InventoryMgr::AddEquip(std::move(*piece), true);
    }
  }
}

// Shows the refusal itself, so callers return without adding a message of their own.
bool TradeDataDeal::LevelAllows(const TradeSlotData& slot) {
  if (slot.IsOpenAt(PeopleState::Current().Player().GetLevel())) return true;
  MessageHelper::ShowInfo(slot.NeedLevelText(), kLineSeconds);
  return false;
}

bool TradeDataDeal::BuyOne(TradeData& shop, TradeSlotData& slot) {
  if (!LevelAllows(slot)) return false;
  if (slot.Num <= 0) {
    MessageHelper::ShowInfo(NoStockText, kLineSeconds);
    return false;
  }
  if (!Pay(slot, UnitPrice(shop, slot))) return false;
  HandOver(slot, 1);
  // Stock drops only after a successful Pay, so a refused purchase leaves the slot unchanged.
  --slot.Num;
  return true;
}

TradeDataDeal::BuyResult TradeDataDeal::BuyMany(TradeData& shop, TradeSlotData& slot,
                                                const std::string& text) {
  if (!LevelAllows(slot)) return BuyResult::BelowLevel;
  const std::optional<int> amount = ParseAmount(text);
  if (!amount) {
    MessageHelper::ShowAlert(BadNumberText);
    return BuyResult::NotANumber;
  }
  const int n = *amount;
  // Tested before stock: 1000 typed against a stock of 5 reports TooMany, not OverStock.
  if (n > MaxAmount) {
    MessageHelper::ShowInfo(TooManyText, kLineSeconds);
    return BuyResult::TooMany;
  }
  // The amount is at least 1 here, so an empty stock is refused by this test too.
  if (n > slot.Num) {
    MessageHelper::ShowInfo(OverStockText + std::to_string(slot.Num), kLineSeconds);
    return BuyResult::OverStock;
  }
  // Widened before multiplying: 999 units at 3000000 come to 2997000000, which is beyond a 32-bit
  // int.
  const std::int64_t total = static_cast<std::int64_t>(n) * UnitPrice(shop, slot);
  if (!Pay(slot, total)) return BuyResult::NotPaid;
  HandOver(slot, n);
  slot.Num -= n;
  return BuyResult::Paid;
}

bool TradeDataDeal::SellItem(const std::string& item, const std::string& text) {
  const std::optional<int> amount = ParseAmount(text);
  if (!amount) {
    MessageHelper::ShowAlert(BadNumberText);
    return false;
  }
  const ItemBase* found = InventoryMgr::GetItem(item);
  // An unknown item ends the sale without a message, and found is not null from here on.
  if (found == nullptr) return false;
  const int n = *amount;
  // The last argument is false here, unlike in Pay, and the sale shows its own line with the held
  // count.
  if (!InventoryMgr::ItemCheck(item, n, false)) {
    MessageHelper::ShowInfo(OverHeldText + std::to_string(InventoryMgr::GetItemNum(item)),
                            kLineSeconds);
    return false;
  }
  const std::int64_t total = static_cast<std::int64_t>(n) * found->GetSellPrice();
  InventoryMgr::AddItem(item, -n, true);
  MyHelper::AddMoney(static_cast<float>(total), true);
  return true;
}

bool TradeDataDeal::BuySupplyBox(int type) {
  struct Box {
    int Price;
    const char* Name;
  };
  static constexpr Box kBoxes[] = {{25000, "初级装备补给箱"}, {50000, "初级武器补给箱"}};
  // The type is used directly as an index into kBoxes, so this range must change together with the
  // table.
  if (type < 0 || type > 1) return false;
  const Box& box = kBoxes[type];
  if (!MyHelper::CheckMoney(static_cast<float>(box.Price), true)) return false;
  MyHelper::AddMoney(-static_cast<float>(box.Price), true);
  InventoryMgr::AddItem(box.Name, 1, true);
  return true;
}

// Changes nothing. An item that is not found is shown by its raw name at price 0; 3 pieces with a
// sell price of 20 promise 60.
std::string TradeDataDeal::SellPrompt(const std::string& item, const std::string& text) {
  const std::optional<int> amount = ParseAmount(text);
  if (!amount) return {};
  if (*amount > MaxAmount) return TooManyText;
  const ItemBase* found = InventoryMgr::GetItem(item);
  const std::int64_t price = found != nullptr ? found->GetSellPrice() : 0;
  const std::string name = found != nullptr ? found->ColorName() : item;
  return "你确定要出售" + name + "*" + std::to_string(*amount) + "吗？\n你可以获得" +
         std::to_string(static_cast<std::int64_t>(*amount) * price) + "金钱。";
}

}  // namespace tolvarin
