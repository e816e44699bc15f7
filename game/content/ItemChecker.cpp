/*
 * Checks the item catalogue and the texts keyed by equipment tier and battle state, and reports
 * what it finds through the CheckContext. The steps widen from single values, to names that lead
 * into other tables, to the shape of a whole item, and then to the items that must exist by name
 * or kind. An effect is a pair of strings, so most rules find a key first and then parse or
 * compare its value. Searches for a kind that no item has run only when the file was read
 * completely, since an unread record could be the one sought.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "game/base/ContentNames.h"
#include "game/content/CheckTables.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"

// InternalData: the item catalogue and the texts of equipment tiers and battle states.
namespace tolvarin {
namespace {

using namespace check;

// Problems raised in this checker are filed under this id, even when a recipe table is what lacks
// the entry, because the item is what points there.
constexpr auto kFile = ContentFileId::InternalData;

// Reads Items without a bounds check, so the index must come from a loop over that same vector.
std::string ItemLabel(const CheckContext& c, std::size_t i) {
  return ContentSet::Label(c.Data().Items[i].Name, i);
}

// Whether a member of InternalData other than the items was read.
bool MemberRead(const CheckContext& c, std::string_view member) {
  const ContentFile& file = c.Content().File(kFile);
  // A file that failed as a whole has no readable member, whatever its list of failed members
  // holds.
  if (file.Failed.Whole) return false;
  // With "EquipDescription" on the failed list this gives false for that member, and Required then
  // skips the tier texts instead of calling each one missing.
  return std::none_of(file.FailedMembers.begin(), file.FailedMembers.end(),
                      [&](const std::string& key) { return ContentSet::SameKey(key, member); });
}

// One attribute key among the effects is enough, and an item without effects gives false.
// RequireKinds uses this to leave such items out of the rumour and parcel pools.
bool HasAttributeEffect(const ItemBase& item) {
  return std::any_of(item.Effect.begin(), item.Effect.end(),
                     [](const StringToString& e) { return names::IsAttributeEffectKey(e.Key); });
}

// Has no fields, so each step looks items up afresh. The private helpers are static and mostly
// take an index rather than an item, because the label and the field path in a problem are both
// built from the position.
class ItemChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "items"; }

  void Records(CheckContext& c) const override {
    const auto& items = c.Data().Items;
    const TableView table = ViewOf(kFile, items, true, "Items");
    CheckIdentities(c, table);
    CheckNamedValues(c, table, items);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const ItemBase& item = items[i];
      const std::string at = At("Items", i);
      for (std::size_t e = 0; e < item.Effect.size(); ++e)
        CheckEffect(c, i, At(at + ".Effect", e), item.Effect[e]);
      // A price of 0 is allowed; only negative prices are reported.
      if (item.BuyPrice < 0) c.Problem(kFile, ItemLabel(c, i), at + ".BuyPrice", "a price below 0");
    }
    // Looks for surplus keys, while Required looks the other way for missing ones. The two differ
    // in width: texts for basic pieces are accepted here, but Required demands only the tier
    // texts.
    for (const auto& [key, text] : c.Data().EquipDescription) {
      if (!names::IsSuitTier(key) && !names::IsSuitPiece(key)) {
        c.Problem(kFile, "EquipDescription", key,
                  "neither a tier (新手 … 降龙) nor a basic piece (新手衣 …); the text is never "
                  "shown");
      }
    }
    for (const auto& [state, text] : c.Data().BuffDescription) {
      if (!names::Contains(names::kBattleStates, state)) {
        c.Problem(kFile, "BuffDescription", state, "not a battle state; the text is never shown");
      }
    }
  }

  void References(CheckContext& c) const override {
    const auto& items = c.Data().Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const ItemBase& item = items[i];
      for (std::size_t e = 0; e < item.Effect.size(); ++e) {
        const StringToString& effect = item.Effect[e];
        const std::string field = At(At("Items", i) + ".Effect", e) + ".Value";
        // Captures the current effect and field by reference, so it is only usable within this
        // round of the loop.
        auto missing = [&](const std::string& what) {
          c.Problem(kFile, ItemLabel(c, i), field,
                    Quoted(effect.Key) + " names " + Quoted(effect.Value) + ", but there is no " +
                        what + " of that name");
        };
        // An effect has one key, so at most one of the tests down to the end of the loop body can
        // apply to it.
        if (effect.Key == "增加物品" && !c.HasItem(effect.Value)) missing("item");
        if (effect.Key == "学习武功" && !c.HasSkill(effect.Value)) missing("skill");
        if (effect.Key == "学习功法" && !c.HasGongFa(effect.Value)) missing("inner art");
        if (effect.Key == "获得称号" && !c.HasTitle(effect.Value)) missing("title");
        if (effect.Key == "战斗证明" && !c.IsEnemyName(effect.Value)) missing("enemy");
        if (effect.Key == "挂机收益") {
          // The same key is read in two ways, and another effect on the item decides which. With
          // "战斗卡" the value must be an enemy's name; without it the value must be exactly "0" or
          // "1". The comparison is on text, so "01" is reported.
          const bool battleCard = item.GetEffect("战斗卡") != nullptr;
          if (battleCard && !c.IsEnemyName(effect.Value)) missing("enemy");
          if (!battleCard && effect.Value != "0" && effect.Value != "1") {
            c.Problem(kFile, ItemLabel(c, i), field,
                      "a resource card yields spot \"0\" or \"1\", found " + Quoted(effect.Value));
          }
        }
      }
    }
  }

  void Rules(CheckContext& c) const override {
    const auto& items = c.Data().Items;
    for (std::size_t i = 0; i < items.size(); ++i)
      CheckItemRules(c, i);
    // A defeated enemy drops the first battle card and the first proof that name it.
    std::map<std::string, std::size_t> cards, proofs;
    // Goes through the catalogue in file order, because the order decides which duplicate counts
    // as the first. Cards and proofs have separate maps, so a card and a proof for the same enemy
    // do not clash.
    for (std::size_t i = 0; i < items.size(); ++i) {
      const ItemBase& item = items[i];
      const StringToString* yield = item.GetEffect("挂机收益");
      if (item.SubType == ItemSubType::GuaJiCard && item.GetEffect("战斗卡") != nullptr &&
          yield != nullptr) {
        // emplace leaves an existing entry alone and returns it. If items 5 and 9 are battle cards
        // of one enemy, the map keeps 5, and 9 is reported with the name of item 5. A third such
        // card would be measured against 5 as well.
        auto [at, fresh] = cards.emplace(yield->Value, i);
        if (!fresh) {
          c.Problem(kFile, ItemLabel(c, i), At("Items", i),
                    "never drops: " + Quoted(items[at->second].Name) +
                        " comes first as the battle card of " + Quoted(yield->Value));
        }
      }
      const StringToString* proof = item.GetEffect("战斗证明");
      // The SubType is part of the test, so an item of another kind that merely carries the effect
      // cannot take the first place from a real proof.
      if (item.SubType == ItemSubType::BattleCertificate && proof != nullptr) {
        auto [at, fresh] = proofs.emplace(proof->Value, i);
        if (!fresh) {
          c.Problem(kFile, ItemLabel(c, i), At("Items", i),
                    "never drops: " + Quoted(items[at->second].Name) +
                        " comes first as the proof of " + Quoted(proof->Value));
        }
      }
    }
  }

  void Required(CheckContext& c) const override {
    RequireNames(c);
    RequireKinds(c);
    RequireShapes(c);
    // If the member could not be read, its table cannot show what is missing, and one read failure
    // would turn into a problem for every tier.
    if (MemberRead(c, "EquipDescription")) {
      for (const names::SuitTier& tier : names::kSuitTiers) {
        const std::string prefix(tier.Prefix);
        if (!c.Data().EquipDescription.Contains(prefix)) {
          c.Problem(kFile, "EquipDescription", prefix,
                    "required tier text is missing; loading stops without it");
        }
      }
    }
    // Asked separately from the tier texts, since one member can fail while the other is read.
    if (MemberRead(c, "BuffDescription")) {
      for (names::Name state : names::kBattleStates) {
        if (!c.Data().BuffDescription.Contains(std::string(state))) {
          c.Problem(kFile, "BuffDescription", std::string(state),
                    "required battle-state text is missing");
        }
      }
    }
  }

  void Counts(CheckContext& c, bool asProblems) const override {
    const auto& items = c.Data().Items;
    // The minimum is 180 items. The count is recorded in both modes, and the flag decides whether
    // falling short is a problem.
    Count(c, kFile, "items", static_cast<int>(items.size()), 180, asProblems);
    // Everything below only reports problems, so a run that just wants the summary ends here.
    if (!asProblems) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const ItemBase& item = items[i];
      // Both halves of the test matter: an item with a SubType from 30 to 34 whose ItemType is not
      // BOOK still needs a description of its own.
      const int sub = static_cast<int>(item.SubType);
      // Books that teach a skill, an art or a recipe describe themselves.
      const bool generated = item.ItemType == ItemType::BOOK && sub >= 30 && sub <= 34;
      if (!generated && item.Description.empty()) {
        c.Problem(kFile, ItemLabel(c, i), At("Items", i) + ".Description",
                  "no description for the detail panel");
      }
    }
    // From here on the step reports what no item has, which cannot be told from a partly read
    // file.
    if (!c.Complete(kFile)) return;
    // Walks the enum's own table, so a SubType added there is demanded of the data without a
    // change here.
    for (const auto& sub : engine::EnumTableFor<ItemSubType>()) {
      if (std::none_of(items.begin(), items.end(),
                       [&](const ItemBase& item) { return item.SubType == sub.Value; })) {
        c.Problem(kFile, "", "Items",
                  "no item of SubType " + std::to_string(static_cast<int>(sub.Value)) + " (" +
                      std::string(sub.Text) + ")");
      }
    }
    std::set<std::string> usedKeys;
    bool gemKey = false;
    for (const ItemBase& item : items) {
      for (const StringToString& effect : item.Effect) {
        usedKeys.insert(effect.Key);
        // The gem mark may sit anywhere inside a key, so a lookup of whole keys in usedKeys could
        // miss it. The flag is therefore gathered in the same pass.
        gemKey = gemKey || effect.Key.find(names::kGemKey) != std::string::npos;
      }
    }
    for (names::Name key : names::kItemEffectKeys) {
      if (usedKeys.count(std::string(key)) == 0) {
        c.Problem(kFile, "", "Items", "no item uses the effect " + Quoted(std::string(key)));
      }
    }
    if (!gemKey) c.Problem(kFile, "", "Items", "no gem with a \"镶嵌\" effect");
  }

 private:
  // Narrows step by step: an unknown key ends the check, then a key without a numeric value, then
  // a value that does not parse. Only a parsed number reaches the tier ranges.
  static void CheckEffect(CheckContext& c, std::size_t i, const std::string& field,
                          const StringToString& effect) {
    if (!names::IsItemEffectKey(effect.Key)) {
      c.Problem(kFile, ItemLabel(c, i), field + ".Key",
                "unknown effect " + Quoted(effect.Key) + "; the game does nothing with it");
      return;
    }
    if (!names::IsNumericEffectKey(effect.Key)) return;
    char* end = nullptr;
    // strtod leaves end at the first character it could not use, so "12" ends at the terminator
    // and "12a" stops at the "a". An empty text also leaves end at a terminator, which is why
    // emptiness is tested separately.
    const double value = std::strtod(effect.Value.c_str(), &end);
    if (effect.Value.empty() || end == nullptr || *end != '\0') {
      c.Problem(kFile, ItemLabel(c, i), field + ".Value",
                Quoted(effect.Key) + " needs a number, found " + Quoted(effect.Value));
      return;
    }
    // Tiers index fixed tables of the item rules.
    struct Tier {
      const char* Key;
      int Low;
      int High;
    };
    // Both bounds are inclusive. "随机装备" alone reaches down to -1, the value RequireNames demands
    // of the starter kit.
    static const Tier kTiers[] = {
        {"随机装备", -1, 2}, {"随机武器", 0, 2}, {"钱包", 0, 3}, {"彩票", 0, 3}, {"包裹", 0, 1000}};
    for (const Tier& tier : kTiers) {
      // For "随机武器" the values 0 and 2 pass, while 3 is above the High of 2 and is reported.
      if (effect.Key == tier.Key && (value < tier.Low || value > tier.High)) {
        c.Problem(kFile, ItemLabel(c, i), field + ".Value",
                  Quoted(effect.Key) + " tier " + effect.Value + " is outside " +
                      std::to_string(tier.Low) + "-" + std::to_string(tier.High));
      }
    }
  }

  static void CheckItemRules(CheckContext& c, std::size_t i) {
    const ItemBase& item = c.Data().Items[i];
    const std::string label = ItemLabel(c, i);
    const std::string at = At("Items", i);
    // Gives an empty key past the end, so a rule about position fails with a report instead of
    // reading outside the vector. A shovel with a single effect is caught this way at position 1.
    auto effectAt = [&item](std::size_t index) -> std::string {
      return index < item.Effect.size() ? item.Effect[index].Key : std::string();
    };
    // Asks only whether the effect is present; its value is judged by the other checks.
    auto need = [&](const char* key, const std::string& why) {
      if (item.GetEffect(key) == nullptr) {
        c.Problem(kFile, label, at + ".Effect", "needs the effect " + Quoted(key) + " " + why);
      }
    };
    // GetEffect would find both effects in either order, so the positions are compared directly. A
    // shovel with the two swapped is reported although it lacks nothing.
    if (names::Contains(names::kShovels, item.Name) &&
        (effectAt(0) != "增加采集" || effectAt(1) != "增加采集时间")) {
      c.Problem(kFile, label, at + ".Effect",
                "a shovel's effects are read by position: first \"增加采集\", then "
                "\"增加采集时间\"");
    }
    if (names::Contains(names::kRods, item.Name) && effectAt(0) != "增加钓鱼") {
      c.Problem(kFile, label, at + ".Effect",
                "a rod's effects are read by position: \"增加钓鱼\" must come first");
    }
    // A tool's bonus is a percentage of the rare-catch shift; the extra seconds never shorten a
    // dig.
    auto numberAt = [&item](std::size_t index, double& out) {
      // Returns false for a missing effect or a text that is not wholly a number, so the range
      // tests below pass over it. The output value counts only when the result is true, hence the
      // && order at each call.
      if (index >= item.Effect.size()) return false;
      const std::string& text = item.Effect[index].Value;
      char* end = nullptr;
      out = std::strtod(text.c_str(), &end);
      return !text.empty() && end != nullptr && *end == '\0';
    };
    if (names::Contains(names::kShovels, item.Name) || names::Contains(names::kRods, item.Name)) {
      double bonus = 0;
      // Position 0 is read whatever its key is. Success of numberAt also proves that the effect
      // exists, so the message may index it. Both 0 and 100 are accepted, and 101 is reported.
      if (numberAt(0, bonus) && (bonus < 0 || bonus > 100)) {
        c.Problem(
            kFile, label, At(at + ".Effect", 0) + ".Value",
            "a tool's bonus is a percentage from 0 to 100, found " + Quoted(item.Effect[0].Value));
      }
    }
    // Zero extra seconds are allowed; only the sign matters here.
    if (names::Contains(names::kShovels, item.Name)) {
      double seconds = 0;
      if (numberAt(1, seconds) && seconds < 0) {
        c.Problem(kFile, label, At(at + ".Effect", 1) + ".Value",
                  "a shovel's extra seconds cannot be negative");
      }
    }
    if (item.SubType == ItemSubType::GuaJiCard) {
      for (std::size_t e = 0; e < item.Effect.size(); ++e) {
        const StringToString& effect = item.Effect[e];
        char* end = nullptr;
        const double value = std::strtod(effect.Value.c_str(), &end);
        // A value that is not a number has no range to test, and comparing the result of a failed
        // parse would report 0 as if the file had said so.
        if (effect.Value.empty() || end == nullptr || *end != '\0') continue;
        // The bounds differ on purpose of the value: "0" waiting hours are reported here, while a
        // multiplier of "0" passes the next test.
        if (effect.Key == "挂机" && value <= 0) {
          c.Problem(kFile, label, At(at + ".Effect", e) + ".Value",
                    "an idle card waits a number of hours above 0");
        }
        if ((effect.Key == "钓鱼卡" || effect.Key == "采集卡") && value < 0) {
          c.Problem(kFile, label, At(at + ".Effect", e) + ".Value",
                    "a resource card's multiplier cannot be negative");
        }
      }
    }
    for (std::size_t e = 0; e < item.Effect.size(); ++e) {
      // Applies to an item of any SubType that carries "送礼". Whether the effect must be there at
      // all is settled in the Gift case below.
      if (item.Effect[e].Key == "送礼" && !IsWholeNumber(item.Effect[e].Value)) {
        c.Problem(kFile, label, At(at + ".Effect", e) + ".Value",
                  "a gift's favour is read as a whole number");
      }
    }
    // Once the folder has book texts, every readable book needs its own.
    if (item.ItemType == ItemType::BOOK && item.SubType == ItemSubType::Null &&
        std::filesystem::is_directory(c.Content().Folder() / "Books") &&
        !c.Content().HasText("Books/" + item.Name)) {
      c.Problem(kFile, label, at + ".Name",
                "a readable book needs the text \"Books/" + item.Name + "\"");
    }
    // Adds what each SubType demands on top of the rules above. A SubType without a case has no
    // further demands here.
    switch (item.SubType) {
      case ItemSubType::GuaJiCard: {
        need("挂机", "(the waiting hours of an idle card)");
        need("挂机收益", "(what the idle card yields)");
        // One of the three is enough. References relies on the same "战斗卡" effect to decide how the
        // yield is read.
        const bool kind =
            item.GetEffect("钓鱼卡") || item.GetEffect("采集卡") || item.GetEffect("战斗卡");
        if (!kind) {
          c.Problem(kFile, label, at + ".Effect",
                    "an idle card needs its kind: \"钓鱼卡\", \"采集卡\" or \"战斗卡\"");
        }
        break;
      }
      case ItemSubType::BattleCertificate:
        need("战斗证明", "(the enemy whose defeat drops it)");
        break;
      case ItemSubType::Gift:
        need("送礼", "(the favour it adds)");
        break;
      case ItemSubType::Title:
        need("获得称号", "(the title it gives)");
        break;
      case ItemSubType::SkillBook:
      case ItemSubType::GongFaBook: {
        const bool skill = item.SubType == ItemSubType::SkillBook;
        const char* key = skill ? "学习武功" : "学习功法";
        // Once the first key matches, the effect list cannot be empty, so the else branch may read
        // Effect[0]. The taught name must equal the item's name exactly.
        if (effectAt(0) != key) {
          c.Problem(kFile, label, at + ".Effect",
                    std::string("the first effect of this book must be \"") + key + "\"");
        } else if (item.Effect[0].Value != item.Name) {
          c.Problem(kFile, label, at + ".Name",
                    "a book is named like what it teaches: " + Quoted(item.Effect[0].Value));
        }
        if (item.ItemType != ItemType::BOOK) {
          c.Problem(kFile, label, at + ".ItemType", "a book needs ItemType 2");
        }
        break;
      }
      // Only the ItemType is checked here. CheckTeaching goes by the effect key and looks at the
      // recipe itself.
      case ItemSubType::CookBook:
      case ItemSubType::MedicineBook:
      case ItemSubType::MakeBook:
        if (item.ItemType != ItemType::BOOK) {
          c.Problem(kFile, label, at + ".ItemType", "a recipe item needs ItemType 2");
        }
        break;
      default:
        break;
    }
    // Runs for every item, since the teaching effect and not the SubType decides whether there is
    // a recipe to find.
    CheckTeaching(c, i);
  }

  // The recipe a learning item teaches, in the table that holds it.
  static void CheckTeaching(CheckContext& c, std::size_t i) {
    const ItemBase& item = c.Data().Items[i];
    const std::string label = ItemLabel(c, i);
    const std::string at = At("Items", i);
    // Refers to the recipe table instead of copying it, so a row is valid only as long as the
    // content behind the context.
    struct Teach {
      const char* Key;
      names::Name Prefix;
      const std::vector<MixData>& Table;
      ContentFileId File;
    };
    // Each row ties a learning effect to the name prefix its items need, the table that must hold
    // the recipe and the file whose read state matters.
    const Teach teaches[] = {
        {"学习食谱", names::kCookPrefix, c.Content().Cooks, ContentFileId::Cook},
        {"学习配方", names::kMedicinePrefix, c.Content().Medicines, ContentFileId::Medicine},
        {"学习图纸", names::kMakePrefix, c.Content().Makes, ContentFileId::Make}};
    auto inTable = [](const Teach& teach, const std::string& name) {
      return std::any_of(teach.Table.begin(), teach.Table.end(),
                         [&](const MixData& recipe) { return recipe.Name == name; });
    };
    // Each teaching effect is judged alone; a continue skips to the next row, not to the next
    // item.
    for (const Teach& teach : teaches) {
      const StringToString* effect = item.GetEffect(teach.Key);
      if (effect == nullptr) continue;
      const std::string prefix(teach.Prefix);
      // Comes first because the recipe's name is derived from the item's name, so a wrong prefix
      // would only lead to misleading reports of missing recipes.
      if (!StartsWith(item.Name, prefix)) {
        c.Problem(kFile, label, at + ".Name",
                  std::string("an item with \"") + teach.Key + "\" must be named " +
                      Quoted(prefix) + " + the product");
        continue;
      }
      // What is taught may sit among the recipes that could not be read.
      if (!c.Complete(teach.File)) continue;
      const std::string& fileName = c.Content().FileName(teach.File);
      // A drawing with the value "1" teaches every piece of a tier. With another value it teaches
      // the one recipe that bears the item's full name.
      if (teach.Prefix == names::kMakePrefix && effect->Value == "1") {
        const std::string rest = item.Name.substr(prefix.size());
        const std::string suit(names::kSuitDrawing);
        // Cuts the ending off to get the tier: for "图纸：江湖套装" the rest is "江湖套装" and the tier is
        // "江湖". The size test comes first because for a shorter rest the subtraction would wrap
        // around and compare would throw. Lengths are in bytes, which suits the cut because both
        // sides are measured alike.
        const std::string tier =
            rest.size() > suit.size() &&
                    rest.compare(rest.size() - suit.size(), suit.size(), suit) == 0
                ? rest.substr(0, rest.size() - suit.size())
                : "";
        if (!names::IsSuitTier(tier)) {
          c.Problem(kFile, label, at + ".Name",
                    "a suit drawing is named \"图纸：\" + a tier (新手, 江湖, 纵横, 风云, 伏虎, "
                    "降龙) + \"套装\"");
          continue;
        }
        // Every piece is looked up on its own, so a tier that lacks two recipes gives two
        // problems.
        for (names::Name piece : names::kSuitPieces) {
          const std::string drawing = prefix + names::SuitPieceName(tier, piece);
          if (!inTable(teach, drawing)) {
            c.Problem(kFile, label, at + ".Effect",
                      "teaches " + Quoted(drawing) + ", which " + fileName + " lacks");
          }
        }
      } else if (!inTable(teach, item.Name)) {
        // The name is searched with its prefix, as recipes carry it too.
        c.Problem(kFile, label, at + ".Effect",
                  "teaches " + Quoted(item.Name) + ", which " + fileName + " lacks");
      }
    }
  }

  // Items the code hands out or looks up by name.
  static void RequireNames(CheckContext& c) {
    auto require = [&c](names::Name item, names::Name why) {
      const std::string name(item);
      if (!c.HasItem(name)) {
        c.Problem(kFile, name, "Items", "required item is missing (" + std::string(why) + ")");
      }
    };
    // Remembers the names already asked for, so a herb or fish found in more than one list is
    // reported once if it is missing.
    std::set<names::Name> listed;
    for (names::Name herb : names::kHerbsA)
      if (listed.insert(herb).second) require(herb, "herb gathering");
    for (names::Name herb : names::kHerbsB)
      if (listed.insert(herb).second) require(herb, "herb gathering");
    for (names::Name fish : names::kFishA)
      if (listed.insert(fish).second) require(fish, "fishing");
    for (names::Name fish : names::kFishB)
      if (listed.insert(fish).second) require(fish, "fishing");
    for (names::Name shovel : names::kShovels)
      require(shovel, "herb gathering");
    for (names::Name rod : names::kRods)
      require(rod, "fishing");
    for (const names::Required& item : names::kRequiredItems)
      require(item.What, item.Why);
    for (names::Name thug : names::kThugs) {
      const std::string proof = std::string(thug) + std::string(names::kProofSuffix);
      // The item is named after the thug plus a suffix, but its effect must hold the thug's name
      // alone. The tests run from existence to SubType to effect, so the value is read only once
      // the effect is known to be there.
      const ItemBase* item = c.FindItem(proof);
      if (item == nullptr) {
        require(proof, names::kThugsMission);
      } else if (item->SubType != ItemSubType::BattleCertificate ||
                 item->GetEffect("战斗证明") == nullptr ||
                 item->GetEffect("战斗证明")->Value != thug) {
        c.Problem(
            kFile, proof, "Items",
            "a proof needs SubType 80 and the effect \"战斗证明\" = \"" + std::string(thug) + "\"");
      }
    }
    for (const names::SpotCard& card : names::kSpotCards) {
      // Each spot needs a plain card and one with the suffix. RequireShapes builds the same names,
      // so a change to the pattern must be made in both places.
      const std::string name = std::string(card.Kind) + ":" + std::string(card.Spot);
      require(name, "idle card drop");
      require(name + std::string(names::kSpotCardPlus), "idle card drop");
    }
    for (const names::FixedId& tool : names::kIdleCardTools) {
      const ItemBase* item = c.FindItem(std::string(tool.What));
      if (item == nullptr) {
        require(tool.What, "idle card picker");
      } else if (item->Id != tool.Id) {
        c.Problem(kFile, std::string(tool.What), "Items",
                  "must have Id " + std::to_string(tool.Id));
      }
    }
    // An absent item is passed over here, as this block judges only the effect of one that exists.
    if (const ItemBase* blessing = c.FindItem(std::string(names::kStarterItem))) {
      const StringToString* kit = blessing->GetEffect(std::string(names::kStarterKitEffect));
      if (kit == nullptr || kit->Value != names::kStarterKitValue) {
        c.Problem(kFile, std::string(names::kStarterItem), "Items",
                  "the starter kit needs the effect \"随机装备\" = \"-1\"");
      }
    }
    if (const ItemBase* card = c.FindItem(std::string(names::kRedeemBattleCard))) {
      const StringToString* yield = card->GetEffect("挂机收益");
      // The null test stands before the value is read. SubType, effect and enemy must all match
      // for the card to pass.
      if (card->SubType != ItemSubType::GuaJiCard || yield == nullptr ||
          yield->Value != names::kRedeemBattleEnemy) {
        c.Problem(kFile, card->Name, "Items",
                  "a battle card needs SubType 10 and \"挂机收益\" = \"火车小混混\"");
      }
    }
  }

  // Kinds of items some feature needs at least one of.
  static void RequireKinds(CheckContext& c) {
    if (!c.Complete(kFile)) return;  // an unread item may be the one
    const auto& items = c.Data().Items;
    // Takes a std::function so that one helper can run every test below, each of which is a lambda
    // with a type of its own.
    auto any = [&items](const std::function<bool(const ItemBase&)>& test) {
      return std::any_of(items.begin(), items.end(), test);
    };
    auto requireKind = [&c](bool present, const std::string& what) {
      if (!present) c.Problem(kFile, "", "Items", "no " + what);
    };
    requireKind(any([](const ItemBase& i) {
                  return i.SubType == ItemSubType::Gift && i.GetEffect("送礼");
                }),
                "gift (SubType 20 with \"送礼\")");
    // Both conditions must hold for the same item: a healing item barred from battle and a battle
    // item that does not heal do not add up to one.
    requireKind(any([](const ItemBase& i) {
                  return i.CanBattleUse && (i.GetEffect("回复生命") || i.GetEffect("回复内力"));
                }),
                "battle-usable healing item (CanBattleUse with \"回复生命\" or \"回复内力\")");
    requireKind(any([](const ItemBase& i) { return i.GetEffect("学习食谱") != nullptr; }),
                "cooking recipe item (\"学习食谱\")");
    requireKind(any([](const ItemBase& i) { return i.GetEffect("学习配方") != nullptr; }),
                "medicine recipe item (\"学习配方\")");
    // This test and the next split drawings on the value "1", as CheckTeaching does. GetEffect
    // yields one effect for an item, so no item meets both and at least two are needed.
    requireKind(any([](const ItemBase& i) {
                  const StringToString* e = i.GetEffect("学习图纸");
                  return e != nullptr && e->Value != "1";
                }),
                "single drawing (\"学习图纸\" other than \"1\")");
    requireKind(any([](const ItemBase& i) {
                  const StringToString* e = i.GetEffect("学习图纸");
                  return e != nullptr && e->Value == "1";
                }),
                "suit drawing (\"学习图纸\" = \"1\")");
    requireKind(any([](const ItemBase& i) { return i.SubType == ItemSubType::SkillBook; }),
                "skill book (SubType 30)");
    requireKind(any([](const ItemBase& i) { return i.SubType == ItemSubType::GongFaBook; }),
                "inner-art book (SubType 31)");
    // Uses the same definition of a readable book as the text check in CheckItemRules.
    requireKind(any([](const ItemBase& i) {
                  return i.ItemType == ItemType::BOOK && i.SubType == ItemSubType::Null;
                }),
                "readable book (ItemType 2, SubType 0)");
    requireKind(any([](const ItemBase& i) {
                  return i.SubType == ItemSubType::Title && i.GetEffect("获得称号");
                }),
                "title item (SubType 90 with \"获得称号\")");
    requireKind(any([](const ItemBase& i) {
                  return i.GetEffect(std::string(names::kBattleMaterialEffect)) != nullptr;
                }),
                "battle material (\"战利品\")");
    // Rumours draw until they find an eligible item; a few of low quality keep it short.
    const auto eligible = std::count_if(items.begin(), items.end(), [](const ItemBase& i) {
      // Lets through everything that is not a book, and among books only the readable ones, so
      // books that teach something never count towards the three.
      const bool kind = i.ItemType != ItemType::BOOK || i.SubType == ItemSubType::Null;
      return kind && !HasAttributeEffect(i) && i.GetEffect("无法传闻") == nullptr &&
             static_cast<int>(i.Quality) <= 2;
    });
    // Parcels draw from consumables and materials without attribute gains, and from proofs.
    const bool parcels = any([](const ItemBase& i) { return i.GetEffect("包裹") != nullptr; });
    // The ban on attribute gains applies to consumables and materials only. A proof qualifies by
    // its effect, provided its ItemType is OTHER.
    const bool pool = any([](const ItemBase& i) {
      const bool goods = i.ItemType == ItemType::CONSUME || i.ItemType == ItemType::MATERIAL;
      return (goods && !HasAttributeEffect(i)) ||
             (i.ItemType == ItemType::OTHER && i.GetEffect("战斗证明"));
    });
    // Without a parcel item the pool may be empty; a problem arises only when parcels exist and
    // nothing can fill them.
    requireKind(!parcels || pool,
                "item a parcel can hold (consumable or material without attribute gains)");
    requireKind(eligible >= 3, "three or more rumour items (quality 0-2, not barred from rumours)");
  }

  // Fixed items the code hands out by name, and the effect that makes each one work.
  static void RequireShapes(CheckContext& c) {
    for (const names::Required& working : names::kWorkingItems) {
      // In this table Why holds the key of an effect, whereas RequireNames prints the Why of its
      // own table as a reason.
      const std::string name(working.What), key(working.Why);
      const ItemBase* item = c.FindItem(name);
      if (item != nullptr && item->GetEffect(key) == nullptr) {
        c.Problem(kFile, c.ItemLabel(name), "Effect",
                  "needs the effect " + Quoted(key) + " to do what the game gives it for");
      }
    }
    // Resource cards: spot 0 is the first list of each activity, the other spots share the
    // second.
    for (const names::SpotCard& card : names::kSpotCards) {
      const std::string kind(card.Kind), yieldValue(card.Yield);
      // Visits the plain card first and then the suffixed one; both must meet the same demands.
      for (const names::Name plus : {names::Name(), names::kSpotCardPlus}) {
        const std::string name = kind + ":" + std::string(card.Spot) + std::string(plus);
        const ItemBase* item = c.FindItem(name);
        if (item == nullptr) continue;  // reported as missing
        const StringToString* yield = item->GetEffect("挂机收益");
        // The card's kind serves twice, as the first part of its name and as the key of an effect
        // it must carry. The yield is compared as text with the value listed for the spot.
        if (item->SubType != ItemSubType::GuaJiCard || item->GetEffect(kind) == nullptr ||
            item->GetEffect("挂机") == nullptr || yield == nullptr || yield->Value != yieldValue) {
          c.Problem(kFile, c.ItemLabel(name), "Effect",
                    "an idle card of this spot needs SubType 10, \"挂机\", \"" + kind +
                        "\" and \"挂机收益\" = \"" + yieldValue + "\"");
        }
      }
    }
  }
};

}  // namespace

// The class sits in an unnamed namespace, so other source files can obtain the checker only
// through this function.
std::unique_ptr<FileChecker> MakeItemChecker() {
  return std::make_unique<ItemChecker>();
}

}  // namespace tolvarin
