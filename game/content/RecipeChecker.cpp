/*
 * Runs the cooking, medicine and making recipes through one shared set of loops. Tables turns the
 * loaded content into three rows, so what differs between the kinds sits in a row and not in the
 * code. A recipe is judged by its own values, by whether its materials exist, and by its name,
 * from which Rules derives both the product and the item that teaches it. The checker keeps no
 * state; findings go to the CheckContext.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/base/ContentNames.h"
#include "game/content/CheckTables.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"

// Data/Cook, Data/Medicine and Data/Make: the recipes of cooking, medicine and making.
namespace tolvarin {
namespace {

using namespace check;

struct RecipeTable {
  ContentFileId File;
  // Refers to the vector inside the content set, so a row must not outlive that content.
  const std::vector<MixData>& Recipes;
  // Recipe names in the table must start with this; the rest of the name is the product.
  names::Name Prefix;
  ItemSubType Book;  // the kind of item that teaches a recipe
  const char* Label;
  int Minimum;
};

std::vector<RecipeTable> Tables(const CheckContext& c) {
  const ContentSet& content = c.Content();
  return {
      {ContentFileId::Cook, content.Cooks, names::kCookPrefix, ItemSubType::CookBook, "dishes", 12},
      {ContentFileId::Medicine, content.Medicines, names::kMedicinePrefix,
       ItemSubType::MedicineBook, "medicines", 12},
      {ContentFileId::Make, content.Makes, names::kMakePrefix, ItemSubType::MakeBook, "makes", 16}};
}

// The tiers whose three pieces can all be made.
int WholeSuits(const CheckContext& c) {
  const auto& makes = c.Content().Makes;
  int suits = 0;
  for (const names::SuitTier& tier : names::kSuitTiers) {
    // One missing drawing rules out the whole tier: with two of three pieces in Makes the tier
    // adds 0, with all three it adds 1.
    bool all = true;
    for (names::Name piece : names::kSuitPieces) {
      const std::string drawing =
          std::string(names::kMakePrefix) + names::SuitPieceName(tier.Prefix, piece);
      all = all && std::any_of(makes.begin(), makes.end(),
                               [&](const MixData& m) { return m.Name == drawing; });
    }
    suits += all ? 1 : 0;
  }
  return suits;
}

class RecipeChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "recipes"; }

  void Records(CheckContext& c) const override {
    for (const RecipeTable& table : Tables(c)) {
      const TableView view = ViewOf(table.File, table.Recipes, false);
      CheckIdentities(c, view);
      CheckNamedValues(c, view, table.Recipes);
      for (std::size_t i = 0; i < table.Recipes.size(); ++i) {
        const MixData& recipe = table.Recipes[i];
        const std::string label = view.Label(i);
        // The two bounds are compared only if both are named values, since a number outside the
        // enum has no rank to compare. Equal bounds pass.
        if (engine::IsNamedValue(recipe.MinQuality) && engine::IsNamedValue(recipe.MaxQuality) &&
            recipe.MinQuality > recipe.MaxQuality) {
          c.Problem(table.File, label, "MaxQuality", "below MinQuality");
        }
        if (recipe.Data.empty()) c.Problem(table.File, label, "Data", "a recipe needs materials");
        for (std::size_t m = 0; m < recipe.Data.size(); ++m) {
          // Zero is refused along with negative counts; 1 is the smallest that passes.
          if (recipe.Data[m].Value <= 0) {
            c.Problem(table.File, label, At("Data", m) + ".Value", "a count must be above 0");
          }
        }
      }
    }
  }

  void References(CheckContext& c) const override {
    for (const RecipeTable& table : Tables(c)) {
      for (std::size_t i = 0; i < table.Recipes.size(); ++i) {
        const MixData& recipe = table.Recipes[i];
        for (std::size_t m = 0; m < recipe.Data.size(); ++m) {
          if (!c.HasItem(recipe.Data[m].Key)) {
            c.Problem(table.File, ContentSet::Label(recipe.Name, i), At("Data", m) + ".Key",
                      "no item named " + Quoted(recipe.Data[m].Key));
          }
        }
      }
    }
  }

  void Rules(CheckContext& c) const override {
    for (const RecipeTable& table : Tables(c)) {
      const std::string prefix(table.Prefix);
      const bool make = table.Prefix == names::kMakePrefix;
      for (std::size_t i = 0; i < table.Recipes.size(); ++i) {
        const MixData& recipe = table.Recipes[i];
        const std::string label = ContentSet::Label(recipe.Name, i);
        // The rest of the loop relies on this prefix: substr would cut a wrong product out of
        // another name, and would throw on a name shorter than the prefix. The continue therefore
        // drops the remaining tests for this recipe.
        if (!StartsWith(recipe.Name, prefix)) {
          c.Problem(table.File, label, "Name", "must start with " + Quoted(prefix));
          continue;
        }
        const std::string product = recipe.Name.substr(prefix.size());
        // Making yields equipment while the other two tables yield items, so the product is looked
        // up in a different place.
        if (make ? !c.HasEquip(product) : !c.HasItem(product)) {
          c.Problem(table.File, label, "Name",
                    std::string("makes ") + Quoted(product) + ", but there is no " +
                        (make ? "equipment template" : "item") + " of that name");
        }
        // The item that teaches it (a suit piece is taught by its suit drawing).
        std::string teacher = recipe.Name;
        // A recipe is normally taught by an item bearing its own full name. For a suit piece that
        // name is replaced by prefix, tier prefix and kSuitDrawing, so the pieces of one tier
        // share one teaching item.
        if (make && names::IsSuitPiece(product)) {
          for (const names::SuitTier& tier : names::kSuitTiers) {
            if (StartsWith(product, tier.Prefix)) {
              teacher = prefix + std::string(tier.Prefix) + std::string(names::kSuitDrawing);
            }
          }
        }
        const ItemBase* item = c.FindItem(teacher);
        // FindItem can give null while HasItem still says yes. Nothing is reported then, as there
        // is no record whose SubType could be compared.
        if (item == nullptr) {
          if (!c.HasItem(teacher)) {
            c.Problem(table.File, label, "Name",
                      "no recipe item " + Quoted(teacher) + " teaches it");
          }
        } else if (item->SubType != table.Book) {
          c.Problem(table.File, label, "Name",
                    "the recipe item " + Quoted(teacher) + " needs SubType " +
                        std::to_string(static_cast<int>(table.Book)));
        }
        for (std::size_t m = 0; m < recipe.Data.size(); ++m) {
          // A material that FindItem cannot resolve is passed over here; References deals with
          // names that do not exist.
          if (c.FindItem(recipe.Data[m].Key) != nullptr && !c.IsObtainable(recipe.Data[m].Key)) {
            c.Problem(table.File, label, At("Data", m) + ".Key",
                      Quoted(recipe.Data[m].Key) +
                          " cannot be had in play (no shop, drop, spot, reward, recipe or "
                          "backpack)");
          }
        }
      }
    }
  }

  void Required(CheckContext& c) const override {
    for (const RecipeTable& table : Tables(c)) {
      // A partly read file may look empty although it has recipes, so only a complete one is
      // reported.
      if (table.Recipes.empty() && c.Complete(table.File)) {
        c.Problem(table.File, "", "", "no recipes");
      }
    }
    if (c.Complete(ContentFileId::Make) && WholeSuits(c) == 0) {
      c.Problem(ContentFileId::Make, "", "", "no suit with all three pieces");
    }
  }

  void Counts(CheckContext& c, bool asProblems) const override {
    for (const RecipeTable& table : Tables(c)) {
      Count(c, table.File, table.Label, static_cast<int>(table.Recipes.size()), table.Minimum,
            asProblems);
    }
    Count(c, ContentFileId::Make, "whole suits to make", WholeSuits(c), 2, asProblems);
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeRecipeChecker() {
  return std::make_unique<RecipeChecker>();
}

}  // namespace tolvarin
