#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/base/ContentNames.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"

// Where the goods the player is asked for come from: the items that teach the recipes, what a
// mission needs to be taken or handed in, the gifts, and what shops take as payment. Each one
// must come from some source in play (a shop, a drop, gathering or fishing, a reward, a recipe,
// a box or a person's bag); otherwise the thing asking for it can never be done.
namespace tolvarin {
namespace {

using namespace check;

const char* const kNoSource =
    " is asked for, but no shop, drop, spot, reward, recipe or bag provides it";

// The item that teaches a recipe: the recipe's own name, or for a suit piece the tier's suit
// drawing; empty when neither is in the catalogue (the recipe checker reports that).
std::string Teacher(const CheckContext& c, const MixData& recipe, bool make) {
  if (c.FindItem(recipe.Name) != nullptr) return recipe.Name;
  if (!make) return {};
  for (const names::SuitTier& tier : names::kSuitTiers) {
    for (names::Name piece : names::kSuitPieces) {
      if (recipe.Name ==
          std::string(names::kMakePrefix) + names::SuitPieceName(tier.Prefix, piece)) {
        const std::string suit = std::string(names::kMakePrefix) + std::string(tier.Prefix) +
                                 std::string(names::kSuitDrawing);
        return c.FindItem(suit) != nullptr ? suit : std::string();
      }
    }
  }
  return {};
}

// The items a conversation asks the player to hold: CheckItem("名字", n, ...).
std::vector<std::string> AskedInScript(const std::string& text) {
  static const std::regex asked(R"(CheckItem\s*\(\s*"([^"]+)\")");
  std::vector<std::string> items;
  for (std::sregex_iterator it(text.begin(), text.end(), asked), end; it != end; ++it)
    items.push_back((*it)[1].str());
  return items;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

constexpr std::size_t kUnsourcedShare = 12;

class SourceChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "sources"; }

  void Rules(CheckContext& c) const override {
    Recipes(c);
    Missions(c);
    Gifts(c);
    Payments(c);
  }

  // Every item in the catalogue should come from somewhere in play (a shop, a drop, gathering,
  // fishing, a reward, a recipe, a conversation's AddItem or a bag): each one without is named on
  // its own line, and the count says how many there are against the share once allowed.
  void Counts(CheckContext& c, bool asProblems) const override {
    if (!asProblems || !c.Complete(ContentFileId::InternalData)) return;
    Catalogue(c);
    const auto& items = c.Data().Items;
    std::vector<std::string> unsourced;
    for (const ItemBase& item : items) {
      if (!item.Name.empty() && c.FindItem(item.Name) == &item && !c.IsObtainable(item.Name))
        unsourced.push_back(item.Name);
    }
    if (unsourced.empty() || unsourced.size() * kUnsourcedShare <= items.size()) return;
    std::string names;
    for (const std::string& name : unsourced)
      names += (names.empty() ? "" : ", ") + Quoted(name);
    c.Problem(
        ContentFileId::InternalData, "", "Items",
        "items without a source: " + std::to_string(unsourced.size()) + " of " +
            std::to_string(items.size()) + ", at most one in " + std::to_string(kUnsourcedShare) +
            " wanted; no shop, drop, spot, reward, recipe, conversation or bag provides " + names);
  }

 private:
  static void Asked(CheckContext& c, ContentFileId file, const std::string& record,
                    const std::string& field, const std::string& item) {
    if (c.FindItem(item) == nullptr || c.IsObtainable(item)) return;
    c.Problem(file, record, field, Quoted(item) + kNoSource);
  }

  static void Recipes(CheckContext& c) {
    struct Table {
      ContentFileId File;
      const std::vector<MixData>& Recipes;
      bool Make;
    };
    const ContentSet& content = c.Content();
    const Table tables[] = {{ContentFileId::Cook, content.Cooks, false},
                            {ContentFileId::Medicine, content.Medicines, false},
                            {ContentFileId::Make, content.Makes, true}};
    for (const Table& table : tables) {
      for (std::size_t i = 0; i < table.Recipes.size(); ++i) {
        const MixData& recipe = table.Recipes[i];
        const std::string teacher = Teacher(c, recipe, table.Make);
        if (teacher.empty()) continue;
        Asked(c, table.File, ContentSet::Label(recipe.Name, i), "Name",
              teacher);  // the recipe can never be learned
      }
    }
  }

  static void Missions(CheckContext& c) {
    const auto& missions = c.Data().Missions;
    for (std::size_t i = 0; i < missions.size(); ++i) {
      const Mission& mission = missions[i];
      const std::string label = ContentSet::Label(mission.Name, i);
      for (std::size_t n = 0; n < mission.Conditions.NeedItems.size(); ++n) {
        Asked(c, ContentFileId::MissionData, label, At("Conditions.NeedItems", n) + ".Key",
              mission.Conditions.NeedItems[n].Key);
      }
    }
    // Hand-ins are asked for by the mission's conversations, named after the mission.
    const std::filesystem::path folder = c.Content().Folder();
    std::error_code error;
    std::set<std::filesystem::path> scripts;
    for (const char* sub : {"Dialogue", "Flowcharts"}) {
      for (const auto& entry : std::filesystem::directory_iterator(folder / sub, error)) {
        if (entry.is_regular_file()) scripts.insert(entry.path());
      }
    }
    for (const std::filesystem::path& script : scripts) {
      const std::string where =
          script.parent_path().filename().string() + "/" + script.filename().string();
      std::string record = where;
      for (std::size_t i = 0; i < missions.size(); ++i) {
        if (!missions[i].Name.empty() && StartsWith(script.stem().string(), missions[i].Name)) {
          record = ContentSet::Label(missions[i].Name, i);
        }
      }
      for (const std::string& item : AskedInScript(ReadAll(script))) {
        Asked(c, ContentFileId::MissionData, record, where, item);
      }
    }
  }

  static void Gifts(CheckContext& c) {
    const auto& items = c.Data().Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const ItemBase& item = items[i];
      if (item.SubType != ItemSubType::Gift || item.GetEffect("送礼") == nullptr) continue;
      if (!c.IsObtainable(item.Name)) {
        c.Problem(ContentFileId::InternalData, ContentSet::Label(item.Name, i),
                  At("Items", i) + ".Name", "the gift " + Quoted(item.Name) + kNoSource);
      }
    }
  }

  // Each item on its own line, where it is defined, so the one to mend is plain.
  static void Catalogue(CheckContext& c) {
    const auto& items = c.Data().Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const ItemBase& item = items[i];
      if (item.Name.empty() || c.FindItem(item.Name) != &item || c.IsObtainable(item.Name))
        continue;
      c.Problem(ContentFileId::InternalData, ContentSet::Label(item.Name, i),
                At("Items", i) + ".Name",
                "no shop, drop, spot, reward, recipe, conversation or bag provides " +
                    Quoted(item.Name) + "; give it a source or remove it");
    }
  }

  static void Payments(CheckContext& c) {
    const auto& trades = c.Data().Trades;
    for (std::size_t i = 0; i < trades.size(); ++i) {
      const TradeData& trade = trades[i];
      for (std::size_t s = 0; s < trade.Slots.size(); ++s) {
        const TradeSlotData& slot = trade.Slots[s];
        const std::string label = ContentSet::Label(trade.Name, i);
        if (slot.PriceType == 2) {
          Asked(c, ContentFileId::TradeData, label, At("Slots", s) + ".PriceItem", slot.PriceItem);
        }
        // A catalogue price of 0 would give the goods away.
        if (slot.Price == -1) {
          const InventoryBase* goods =
              slot.Type == 0 ? static_cast<const InventoryBase*>(c.FindItem(slot.Name))
                             : c.FindEquip(slot.Name);
          if (goods != nullptr && goods->BuyPrice <= 0) {
            c.Problem(ContentFileId::TradeData, label, At("Slots", s) + ".Price",
                      Quoted(slot.Name) + " has no buy price; give the slot a Price");
          }
        }
      }
    }
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeSourceChecker() {
  return std::make_unique<SourceChecker>();
}

}  // namespace tolvarin
