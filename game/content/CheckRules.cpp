/*
 * Compares loaded game records with one another and reports mismatches through Problem, giving the
 * content file, a label for the record and the path of the field. CheckContentRules runs the
 * checks in turn; each one walks the records in data_ or content_, keeps what it gathers in local
 * maps and sets, and goes on after a report, so one run can list many problems. The records are
 * only read here. Lookups such as npcs_ and suitNames_ are read but not filled here, so they must
 * be ready before the first check. Positions in the record lists matter: several rules depend on
 * which record comes first.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "game/content/CheckText.h"
#include "game/content/ContentChecker.h"
#include "game/content/ContentVocabulary.h"

// How records must be shaped to work together: the scene tree, books and recipes, the items
// whose effects are read by position, the key order of person records.
namespace tolvarin {
namespace {

using check::At;
using check::Quoted;

// rfind with start position 0 can match only at the very beginning, so the rest of the text is not
// searched. An empty prefix matches every text.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

// The whole text must be used up: "12" passes, while "12a" stops at the letter and fails. The
// empty text is refused first, because strtol would leave end on its terminator and it would look
// like a complete number. A sign or leading spaces are accepted, as strtol takes them.
bool IsWholeNumber(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtol(text.c_str(), &end, 10);
  return *end == '\0';
}

// The ranges include both ends and leave gaps: 7 and 10 are attribute ids, 8 and 9 are not.
bool IsAttributeId(int id) {
  return (id >= 0 && id <= 7) || (id >= 10 && id <= 15) || (id >= 40 && id <= 44) ||
         (id >= 50 && id <= 57);
}

// The three prefixes are compared byte for byte and end in a full-width colon; a name typed with a
// plain ":" does not match. The same constants are used for items and for recipes, so both sides
// of a recipe follow one spelling.
const std::string kCookPrefix = "食谱：";
const std::string kMedicinePrefix = "配方：";
const std::string kMakePrefix = "图纸：";

}  // namespace

// No check leaves a result behind for the next one, so their order decides only the order of the
// reports.
void ContentChecker::CheckContentRules() {
  CheckSceneTree();
  CheckEquipmentRules();
  CheckItemRules();
  CheckSkillRules();
  CheckMissionRules();
  CheckRecipeRules();
  CheckPersonRules();
  CheckReachability();
  CheckIdleCardRules();
}

// Works in two passes. The first notes, for every place entry, which scenes list it; the second
// judges each scene against that map. The map has to be complete before the second pass, since a
// parent may stand later in the file than its child.
void ContentChecker::CheckSceneTree() {
  const auto file = ContentFileId::SceneData;
  // child scene -> the scenes listing it as a place, in file order
  std::map<std::string, std::vector<std::size_t>> parents;
  for (std::size_t s = 0; s < data_.Scenes.size(); ++s) {
    for (const SceneGridData& entry : data_.Scenes[s].Contents) {
      if (entry.Type != SceneGridType::Location) continue;
      auto& list = parents[entry.Name];
      // A scene that lists the same place twice is still one parent, so the index is added once.
      if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
    }
  }
  for (std::size_t s = 0; s < data_.Scenes.size(); ++s) {
    const SceneData& scene = data_.Scenes[s];
    const std::string label = ContentSet::Label(scene.Name, s);
    auto found = parents.find(scene.Name);
    // A scene that no other entry lists as a place counts as a root.
    const bool isRoot = found == parents.end();
    if (!isRoot && found->second.size() > 1) {
      std::string names;
      for (std::size_t p : found->second)
        names += (names.empty() ? "" : ", ") + Quoted(data_.Scenes[p].Name);
      Problem(file, label, "Name",
              "listed as a place by more than one scene (" + names + "); a scene has one parent");
    }
    // Indexes were added in rising order, so front() is the earliest parent. With the child at 2
    // and its earliest parent at 5, 5 > 2 is reported; one parent ahead of the child is enough to
    // pass.
    if (!isRoot && found->second.front() > s) {
      Problem(file, label, "",
              "comes before its parent " + Quoted(data_.Scenes[found->second.front()].Name) +
                  " in the file; list parents first, or the back button climbs too far");
    }
    // Climbing from here must end at a root.
    std::set<std::string> seen{scene.Name};
    std::string at = scene.Name;
    // The climb follows the earliest parent only. It must end: each step either adds a new name to
    // seen, reaches a root, or meets a name again and breaks. A scene listing itself is caught on
    // the first step, since its own name is already in seen.
    for (;;) {
      auto up = parents.find(at);
      if (up == parents.end()) break;
      at = data_.Scenes[up->second.front()].Name;
      if (!seen.insert(at).second) {
        Problem(file, label, "", "the scene is its own ancestor; the tree has a loop");
        break;
      }
    }
    for (std::size_t e = 0; e < scene.Contents.size(); ++e) {
      const SceneGridData& entry = scene.Contents[e];
      // Parent search and the back button match entries of every kind by name.
      if (entry.Type != SceneGridType::Location && HasScene(entry.Name)) {
        Problem(file, label, At("Contents", e) + ".Name",
                "an object or person named like the scene " + Quoted(entry.Name) +
                    " passes for its parent place; rename one of them");
      }
      // The rules below are for people only; objects and places are done here.
      if (entry.Type != SceneGridType::Npc) continue;
      if (isRoot) {
        Problem(file, label, At("Contents", e) + ".Name",
                Quoted(entry.Name) +
                    " stands in a root scene, where rumours, bounties and special missions never "
                    "find people; place people in a child scene");
      }
      // The first person record is taken as the player's template. The empty test must come first,
      // as there may be no record 0 to read.
      if (!data_.Npcs.empty() && entry.Name == data_.Npcs[0].Name) {
        Problem(file, label, At("Contents", e) + ".Name",
                "the player's own template " + Quoted(entry.Name) + " must not stand in a scene");
      }
    }
  }
}

// Looks at equipment templates one by one, without comparing them with each other.
void ContentChecker::CheckEquipmentRules() {
  const auto file = ContentFileId::EquipData;
  for (std::size_t i = 0; i < data_.Equips.size(); ++i) {
    const EquipmentBase& equip = data_.Equips[i];
    const std::string label = ContentSet::Label(equip.Name, i);
    if (equip.Id >= 0 && equip.Id <= 17) {
      Problem(file, label, "Id",
              std::to_string(equip.Id) +
                  " is taken by the generated basic pieces (0-17); use 18 or more");
    }
    for (std::size_t k = 0; k < equip.Inherent.size(); ++k) {
      const IntToFloat& entry = equip.Inherent[k];
      if (!IsAttributeId(entry.Key)) {
        Problem(file, label, At("Inherent", k) + ".Key",
                std::to_string(entry.Key) + " is no attribute id; it does nothing");
      }
      // A value of exactly 3 still passes.
      if (entry.Value > 3) {
        Problem(file, label, At("Inherent", k) + ".Value",
                "a multiplier above 3 is ignored by the generator");
      }
    }
    if (equip.EquipNpcId != -1) {
      Problem(file, label, "EquipNpcId", "a template is worn by nobody: leave it at -1");
    }
  }
}

// For each item this goes from effects read by position, through gift values and book texts, to
// what the SubType demands, and last to the recipes the item teaches. That last part goes by
// effect key and not by SubType.
void ContentChecker::CheckItemRules() {
  const auto file = ContentFileId::InternalData;
  // Gives an empty text for an index past the end, so a missing effect fails the comparison just
  // like a wrong one and no caller has to test the size.
  auto effectAt = [](const ItemBase& item, std::size_t index) -> std::string {
    return index < item.Effect.size() ? item.Effect[index].Key : std::string();
  };
  for (std::size_t i = 0; i < data_.Items.size(); ++i) {
    const ItemBase& item = data_.Items[i];
    const std::string label = ItemLabel(i);
    const std::string at = At("Items", i);
    // Accepts the effect at any position, unlike effectAt, which is for effects whose place in the
    // list counts.
    auto need = [&](const char* key, const std::string& why) {
      if (item.GetEffect(key) == nullptr) {
        Problem(file, label, at + ".Effect", "needs the effect " + Quoted(key) + " " + why);
      }
    };
    const auto& shovels = vocabulary::Shovels();
    // Only items whose exact name is in the vocabulary list are held to the order of effects.
    if (std::find(shovels.begin(), shovels.end(), item.Name) != shovels.end() &&
        (effectAt(item, 0) != "增加采集" || effectAt(item, 1) != "增加采集时间")) {
      Problem(file, label, at + ".Effect",
              "a shovel's effects are read by position: first \"增加采集\", then \"增加采集时间\"");
    }
    const auto& rods = vocabulary::Rods();
    if (std::find(rods.begin(), rods.end(), item.Name) != rods.end() &&
        effectAt(item, 0) != "增加钓鱼") {
      Problem(file, label, at + ".Effect",
              "a rod's effects are read by position: \"增加钓鱼\" must come first");
    }
    // Applies to every item that carries the gift effect, even if its SubType is not Gift; the
    // switch below asks the reverse, that a Gift has the effect at all.
    for (std::size_t e = 0; e < item.Effect.size(); ++e) {
      if (item.Effect[e].Key == "送礼" && !IsWholeNumber(item.Effect[e].Value)) {
        Problem(file, label, At(at + ".Effect", e) + ".Value",
                "a gift's favour is read as a whole number");
      }
    }
    // Once the folder has book texts, every readable book needs its own.
    if (item.ItemType == ItemType::BOOK && item.SubType == ItemSubType::Null &&
        std::filesystem::is_directory(content_.Folder() / "Books") &&
        !content_.HasText("Books/" + item.Name)) {
      Problem(file, label, at + ".Name",
              "a readable book needs the text \"Books/" + item.Name + "\"");
    }
    switch (item.SubType) {
      case ItemSubType::GuaJiCard: {
        need("挂机", "(the waiting hours of an idle card)");
        need("挂机收益", "(what the idle card yields)");
        // One of the three kinds is enough; having more than one is not reported.
        const bool kind =
            item.GetEffect("钓鱼卡") || item.GetEffect("采集卡") || item.GetEffect("战斗卡");
        if (!kind) {
          Problem(file, label, at + ".Effect",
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
        // The key is never empty, so a match here also proves that the item has a first effect.
        // That is why the next branch may read Effect[0] without a size test.
        if (effectAt(item, 0) != key) {
          Problem(file, label, at + ".Effect",
                  std::string("the first effect of this book must be \"") + key + "\"");
        } else if (item.Effect[0].Value != item.Name) {
          Problem(file, label, at + ".Name",
                  "a book is named like what it teaches: " + Quoted(item.Effect[0].Value));
        }
        if (item.ItemType != ItemType::BOOK) {
          Problem(file, label, at + ".ItemType", "a book needs ItemType 2");
        }
        break;
      }
      // Only the ItemType is judged here. Whether the recipe exists is checked further down, and
      // whether the SubType fits the recipe is checked from the other side in CheckRecipeRules.
      case ItemSubType::CookBook:
      case ItemSubType::MedicineBook:
      case ItemSubType::MakeBook:
        if (item.ItemType != ItemType::BOOK) {
          Problem(file, label, at + ".ItemType", "a recipe item needs ItemType 2");
        }
        break;
      default:
        break;
    }
    // The recipe a learning item teaches, in the table that holds it.
    struct Teach {
      const char* Key;
      // Prefix and Table are references to the constants above and the tables in content_, so
      // building these rows for every item copies no recipes.
      const std::string& Prefix;
      const std::vector<MixData>& Table;
      ContentFileId File;
    };
    const Teach teaches[] = {
        {"学习食谱", kCookPrefix, content_.Cooks, ContentFileId::Cook},
        {"学习配方", kMedicinePrefix, content_.Medicines, ContentFileId::Medicine},
        {"学习图纸", kMakePrefix, content_.Makes, ContentFileId::Make}};
    auto inTable = [](const std::vector<MixData>& table, const std::string& name) {
      return std::any_of(table.begin(), table.end(),
                         [&](const MixData& recipe) { return recipe.Name == name; });
    };
    // An item may carry more than one of the three keys; each one found is checked against its own
    // table.
    for (const Teach& teach : teaches) {
      const StringToString* effect = item.GetEffect(teach.Key);
      if (effect == nullptr) continue;
      if (!StartsWith(item.Name, teach.Prefix)) {
        Problem(file, label, at + ".Name",
                std::string("an item with \"") + teach.Key + "\" must be named " +
                    Quoted(teach.Prefix) + " + the product");
        // Without the prefix the name can neither be cut into its parts nor matched to a recipe,
        // so further reports would only follow from this one.
        continue;
      }
      const std::string& fileName = content_.FileName(teach.File);
      // A drawing whose effect value is "1" teaches a whole suit instead of one recipe. "图纸：新手套装"
      // loses its prefix and becomes "新手套装"; without the ending "套装" the tier is "新手", and each
      // suit piece must then exist as "图纸：新手" + piece.
      if (teach.Prefix == kMakePrefix && effect->Value == "1") {
        const std::string prefix = item.Name.substr(kMakePrefix.size());
        const std::string suit = "套装";
        const auto& tiers = vocabulary::SuitPrefixes();
        // The size test comes first so that the subtraction cannot wrap below zero. It is strict:
        // a bare "套装" has no tier in front and gives the empty text, the same as a name without
        // that ending.
        const std::string tier =
            prefix.size() > suit.size() &&
                    prefix.compare(prefix.size() - suit.size(), suit.size(), suit) == 0
                ? prefix.substr(0, prefix.size() - suit.size())
                : "";
        if (std::find(tiers.begin(), tiers.end(), tier) == tiers.end()) {
          Problem(
              file, label, at + ".Name",
              "a suit drawing is named \"图纸：\" + a tier (新手, 江湖, 纵横, 风云, 伏虎, 降龙) + "
              "\"套装\"");
          // Piece names are built from the tier, so with an unknown tier there is nothing sensible
          // to look up.
          continue;
        }
        for (const std::string& piece : vocabulary::SuitPieces()) {
          if (!inTable(teach.Table, kMakePrefix + tier + piece)) {
            Problem(
                file, label, at + ".Effect",
                "teaches " + Quoted(kMakePrefix + tier + piece) + ", which " + fileName + " lacks");
          }
        }
      } else if (!inTable(teach.Table, item.Name)) {
        // An ordinary recipe item has the same full name as its recipe, prefix included.
        Problem(file, label, at + ".Effect",
                "teaches " + Quoted(item.Name) + ", which " + fileName + " lacks");
      }
    }
  }
}

// The pass over the skills must come first: it fills skillSpecials and topLevel, which the passes
// over people and special effects then read. The last pass, over the arts, stands alone.
void ContentChecker::CheckSkillRules() {
  std::set<std::string> skillSpecials;
  std::map<int, int> topLevel;  // skill id -> highest level
  for (std::size_t i = 0; i < data_.Skills.size(); ++i) {
    const SkillData& skill = data_.Skills[i];
    const std::string label = ContentSet::Label(skill.Name, i);
    skillSpecials.insert(skill.Specials.begin(), skill.Specials.end());
    if (skill.Effects.empty()) {
      Problem(ContentFileId::SkillData, label, "Effects",
              "a skill needs an effect: the first one decides its targets");
    }
    // Levels run from 0 to the number of upgrade costs; per-level arrays must reach the top.
    const int top = skill.NeedPoints.empty() ? std::max(skill.MaxLevel, 0)
                                             : static_cast<int>(skill.NeedPoints.size());
    // Level 0 needs an entry too, hence the + 1. Three upgrade costs give top level 3 and four
    // levels, 0 to 3, so an array of three entries is reported. Without costs MaxLevel counts,
    // raised to 0 if negative, which keeps the cast to an unsigned size valid.
    const std::size_t levels = static_cast<std::size_t>(top) + 1;
    // An empty array is allowed and means no check; only one that is filled but too short is
    // reported.
    if (!skill.NeedMp.empty() && skill.NeedMp.size() < levels) {
      Problem(
          ContentFileId::SkillData, label, "NeedMp",
          "covers " + std::to_string(skill.NeedMp.size()) + " levels of " + std::to_string(levels));
    }
    for (std::size_t e = 0; e < skill.Effects.size(); ++e) {
      const auto& fixed = skill.Effects[e].FixedMulti;
      if (!fixed.empty() && fixed.size() < levels) {
        Problem(ContentFileId::SkillData, label, At("Effects", e) + ".FixedMulti",
                "covers " + std::to_string(fixed.size()) + " levels of " + std::to_string(levels));
      }
    }
    // If two skills share an id, the later one sets the top level used below.
    topLevel[skill.Id] = top;
  }
  for (std::size_t i = 0; i < data_.Npcs.size(); ++i) {
    const NpcData& npc = data_.Npcs[i];
    for (std::size_t s = 0; s < npc.Skills.size(); ++s) {
      auto top = topLevel.find(npc.Skills[s].Id);
      // A skill id that no skill record has is passed over here, since there is no top level to
      // compare with.
      if (top != topLevel.end() && npc.Skills[s].Level > top->second) {
        Problem(ContentFileId::NpcData, ContentSet::Label(npc.Name, i), At("Skills", s) + ".Level",
                std::to_string(npc.Skills[s].Level) + " is above the skill's top level " +
                    std::to_string(top->second));
      }
    }
  }
  for (std::size_t i = 0; i < data_.SpecialEffects.size(); ++i) {
    const SpecialEffectData& special = data_.SpecialEffects[i];
    const auto& equipIds = vocabulary::EquipSpecialIds();
    // Both must hold: a skill uses the special's name, and its id is on the equipment list. A
    // special that no skill names may keep such an id.
    if (skillSpecials.count(special.Name) != 0 &&
        std::find(equipIds.begin(), equipIds.end(), special.Id) != equipIds.end()) {
      Problem(ContentFileId::SpecialEffectData, ContentSet::Label(special.Name, i), "Id",
              "describes a skill special, but id " + std::to_string(special.Id) +
                  " belongs to an equipment special (0, 200-205)");
    }
  }
  for (std::size_t i = 0; i < data_.GongFas.size(); ++i) {
    const GongFaData& art = data_.GongFas[i];
    const std::string label = ContentSet::Label(art.Name, i);
    if (art.NeedPoints.empty() && art.Add.empty()) {
      Problem(ContentFileId::GongFaData, label, "Add",
              "without NeedPoints the levels come from Add[0].To: an art needs an Add entry");
    }
    for (std::size_t s = 0; s < art.Specials.size(); ++s) {
      // Tells whether there is a next entry; it must be tested before Specials[s + 1] is read.
      const bool last = s + 1 == art.Specials.size();
      if (art.Specials[s].Key == "学会技能等级" &&
          (last || art.Specials[s + 1].Key != "学会技能")) {
        Problem(ContentFileId::GongFaData, label, At("Specials", s),
                "a \"学会技能等级\" entry must be followed by the \"学会技能\" it sets");
      }
    }
    // Unlike skills, arts get no extra entry for level 0: ten costs ask for ten values in each To
    // list. Without costs the first Add entry is the measure, so it always passes and the others
    // must be at least as long. With neither, levels is 0 and the loop has nothing to visit.
    const std::size_t levels = art.NeedPoints.empty() ? (art.Add.empty() ? 0 : art.Add[0].To.size())
                                                      : art.NeedPoints.size();
    for (std::size_t a = 0; a < art.Add.size(); ++a) {
      if (art.Add[a].To.size() < levels) {
        Problem(ContentFileId::GongFaData, label, At("Add", a) + ".To",
                "covers " + std::to_string(art.Add[a].To.size()) + " levels of " +
                    std::to_string(levels));
      }
    }
  }
}

// Each mission is checked alone: first its condition keys, then its talk names, then the place of
// scene-entry talks within their steps.
void ContentChecker::CheckMissionRules() {
  const auto file = ContentFileId::MissionData;
  for (std::size_t i = 0; i < data_.Missions.size(); ++i) {
    const Mission& mission = data_.Missions[i];
    const std::string label = ContentSet::Label(mission.Name, i);
    const auto& specials = mission.Conditions.NeedSpecials;
    for (std::size_t n = 0; n < specials.size(); ++n) {
      const std::string& key = specials[n].Key;
      // The first three keys must match exactly. "场景" needs something after it, so the bare word
      // is unknown, while the last two are accepted with or without an ending.
      const bool known = key == "完成时限" || key == "刷新时间" || key == "切换场景" ||
                         (StartsWith(key, "场景") && key != "场景") ||
                         StartsWith(key, "任务完成时间") || StartsWith(key, "任务完成阶段");
      if (!known) {
        Problem(file, label, At("Conditions.NeedSpecials", n) + ".Key",
                "unknown condition " + Quoted(key));
      }
    }
    // A talk appears where its expanded name equals a person's: of the placeholders only the
    // random targets of "使命必达" expand to a name; the others give coloured text or proofs.
    for (std::size_t t = 0; t < mission.Talks.size(); ++t) {
      const std::string& name = mission.Talks[t].Name;
      if (name.find('{') == std::string::npos) continue;
      // The placeholder must open the name and a brace must close it: "{使命必达1}" passes, but any
      // text before or after it is reported. back() has a character to read, because the name is
      // known to contain a brace.
      if (name.rfind("{使命必达", 0) != 0 || name.back() != '}') {
        Problem(file, label, At("Talks", t) + ".Name",
                Quoted(name) +
                    " never expands to a person's name, so the talk appears nowhere; "
                    "only {使命必达n} aims a talk at someone");
      }
    }
    // The scene-entry check looks only at the first talk of the current step.
    std::set<int> stepsSeen;
    for (std::size_t t = 0; t < mission.Talks.size(); ++t) {
      const MissionTalk& talk = mission.Talks[t];
      // Every talk enters its step, whatever its name. If an ordinary talk of step 2 comes first,
      // a "场景" talk later in step 2 is therefore reported. Talks with a negative step are exempt
      // from the report.
      const bool first = stepsSeen.insert(talk.Step).second;
      if (!first && talk.Step >= 0 && (talk.Name == "切换场景" || talk.Name == "场景")) {
        Problem(file, label, At("Talks", t) + ".Name",
                "a scene-entry talk works only as the first talk of its step");
      }
    }
  }
}

// Follows each recipe both ways: forward to the product it makes and back to the item that teaches
// it, then on to its ingredients. CheckItemRules covers the opposite direction, from the item to
// the recipe.
void ContentChecker::CheckRecipeRules() {
  struct Table {
    ContentFileId File;
    const std::vector<MixData>& Recipes;
    const std::string& Prefix;
    ItemSubType Book;
  };
  const Table tables[] = {
      {ContentFileId::Cook, content_.Cooks, kCookPrefix, ItemSubType::CookBook},
      {ContentFileId::Medicine, content_.Medicines, kMedicinePrefix, ItemSubType::MedicineBook},
      {ContentFileId::Make, content_.Makes, kMakePrefix, ItemSubType::MakeBook}};
  for (const Table& table : tables) {
    for (std::size_t i = 0; i < table.Recipes.size(); ++i) {
      const MixData& recipe = table.Recipes[i];
      const std::string label = ContentSet::Label(recipe.Name, i);
      if (!StartsWith(recipe.Name, table.Prefix)) {
        Problem(table.File, label, "Name", "must start with " + Quoted(table.Prefix));
        // The product name is what remains after the prefix, so nothing below can be judged
        // without it.
        continue;
      }
      const std::string product = recipe.Name.substr(table.Prefix.size());
      const bool make = table.Prefix == kMakePrefix;
      // Drawings make equipment and are looked up among the templates; dishes and medicines are
      // looked up among the items.
      if (make ? !HasEquip(product) : !HasItem(product)) {
        Problem(table.File, label, "Name",
                std::string("makes ") + Quoted(product) + ", but there is no " +
                    (make ? "equipment template" : "item") + " of that name");
      }
      // The item that teaches it (a suit piece is taught by its suit drawing).
      std::string teacher = recipe.Name;
      const bool suitPiece =
          make && std::find(suitNames_.begin(), suitNames_.end(), product) != suitNames_.end();
      // substr counts bytes, not characters: 6 bytes are two Chinese characters in UTF-8. A
      // product starting with "新手" thus leads to the teacher "图纸：新手套装". This holds only while
      // every tier name is two such characters long; a longer or shorter one needs a different
      // cut.
      if (suitPiece) teacher = kMakePrefix + product.substr(0, 6) + "套装";
      const ItemBase* item = FindItem(teacher);
      if (item == nullptr) {
        Problem(table.File, label, "Name", "no recipe item " + Quoted(teacher) + " teaches it");
      } else if (item->SubType != table.Book) {
        Problem(table.File, label, "Name",
                "the recipe item " + Quoted(teacher) + " needs SubType " +
                    std::to_string(static_cast<int>(table.Book)));
      }
      for (std::size_t m = 0; m < recipe.Data.size(); ++m) {
        // Only ingredients that exist as items are judged here; a name that matches no item is
        // passed over.
        if (HasItem(recipe.Data[m].Key) && !IsObtainable(recipe.Data[m].Key)) {
          Problem(table.File, label, At("Data", m) + ".Key",
                  Quoted(recipe.Data[m].Key) +
                      " cannot be had in play (no shop, drop, spot, reward, recipe or backpack)");
        }
      }
    }
  }
}

// Covers two unrelated groups: the companion templates, and the enemy leaders named in the
// vocabulary together with their followers.
void ContentChecker::CheckPersonRules() {
  const auto file = ContentFileId::CompanionData;
  for (std::size_t i = 0; i < data_.Companions.size(); ++i) {
    const CompanionData& companion = data_.Companions[i];
    const std::string label = ContentSet::Label(companion.Npc.Name, i);
    if (companion.IsEquiped) {
      Problem(file, label, "IsEquiped",
              "keep templates false: a template already in the party overfills it");
    }
    // The first companion record is exempt from the growth table.
    if (i > 0 && companion.Grow.empty()) {
      Problem(file, label, "Grow", "a companion needs a growth table");
    }
  }
  for (const vocabulary::Leader& leader : vocabulary::Leaders()) {
    const NpcData* npc = FindNpc(leader.Name);
    // Must stay ahead of npcs_.at below, which throws for a name that it does not hold. A leader
    // without a record is skipped without a report.
    if (npc == nullptr) continue;
    const std::string label = ContentSet::Label(leader.Name, npcs_.at(leader.Name));
    if (!npc->IsEnemy) {
      Problem(ContentFileId::NpcData, label, "IsEnemy", "a leader must be an enemy");
    }
    if (!HasNpc(leader.Follower)) {
      Problem(ContentFileId::NpcData, label, "Name",
              "a leader fights with " + Quoted(leader.Follower) + ", who is missing");
    }
  }
}

// Collects the names of all people and objects standing in scenes, then goes through talks, shops,
// objects and companions to find those that depend on someone or something placed nowhere. People
// and objects are kept in separate sets because some rules accept only one kind.
void ContentChecker::CheckReachability() {
  std::set<std::string> placedPeople, placedObjects;
  for (const SceneData& scene : data_.Scenes) {
    for (const SceneGridData& entry : scene.Contents) {
      if (entry.Type == SceneGridType::Npc) placedPeople.insert(entry.Name);
      if (entry.Type == SceneGridType::Object) placedObjects.insert(entry.Name);
    }
  }
  auto placed = [&](const std::string& name) {
    return placedPeople.count(name) != 0 || placedObjects.count(name) != 0;
  };
  for (std::size_t i = 0; i < data_.Missions.size(); ++i) {
    const Mission& mission = data_.Missions[i];
    for (std::size_t t = 0; t < mission.Talks.size(); ++t) {
      const std::string& name = mission.Talks[t].Name;
      // These names point to a scene entry or are placeholders, not to someone who could stand in
      // a scene.
      if (name == "切换场景" || name == "场景" || name.find('{') != std::string::npos) continue;
      // A name that is neither a known person nor a known object is not reported here; this rule
      // is only about placing those that exist.
      if ((HasNpc(name) || HasObject(name)) && !placed(name)) {
        Problem(ContentFileId::MissionData, ContentSet::Label(mission.Name, i),
                At("Talks", t) + ".Name",
                "talks to " + Quoted(name) + ", who stands in no scene; the talk is never offered");
      }
    }
  }
  for (std::size_t i = 0; i < data_.Trades.size(); ++i) {
    const std::string& name = data_.Trades[i].Name;
    // This one shop is exempt and needs no keeper or counter in a scene.
    if (name == "破旧的游戏本") continue;
    if ((HasNpc(name) || HasObject(name)) && !placed(name)) {
      Problem(ContentFileId::TradeData, ContentSet::Label(name, i), "Name",
              "the shop's keeper or counter stands in no scene; nobody reaches the shop");
    }
  }
  for (std::size_t i = 0; i < data_.SceneGrids.size(); ++i) {
    const std::string& name = data_.SceneGrids[i].Name;
    // Only an entry of type Object counts; a person of the same name in a scene does not place the
    // object. Records without a name are skipped.
    if (!name.empty() && placedObjects.count(name) == 0) {
      Problem(ContentFileId::SceneGridData, ContentSet::Label(name, i), "",
              "stands in no scene; nothing reaches it");
    }
  }
  // Starts at 1, so the first companion record need not stand in any scene.
  for (std::size_t i = 1; i < data_.Companions.size(); ++i) {
    const std::string& name = data_.Companions[i].Npc.Name;
    if (HasNpc(name) && placedPeople.count(name) == 0) {
      Problem(ContentFileId::CompanionData, ContentSet::Label(name, i), "Npc.Name",
              Quoted(name) + " stands in no scene, so nobody can invite them");
    }
  }
}

// Walks the items in file order and remembers, for each enemy, the index of the first card and the
// first proof naming it. Cards and proofs have separate maps, so one of each for the same enemy is
// fine.
void ContentChecker::CheckIdleCardRules() {
  // A defeated enemy drops the first battle card and the first proof that name it.
  std::map<std::string, std::size_t> cards, proofs;
  for (std::size_t i = 0; i < data_.Items.size(); ++i) {
    const ItemBase& item = data_.Items[i];
    const StringToString* yield = item.GetEffect("挂机收益");
    // For a battle card the value of "挂机收益" is the enemy's name, which makes it the key of the
    // map. Cards of the other kinds are left out and may share a value.
    if (item.SubType == ItemSubType::GuaJiCard && item.GetEffect("战斗卡") != nullptr &&
        yield != nullptr) {
      // emplace leaves an existing entry untouched and returns it with fresh set to false. If
      // items 4 and 9 name the same enemy, 9 is reported with the name of 4, and a third one would
      // be compared with 4 as well.
      auto [at, fresh] = cards.emplace(yield->Value, i);
      if (!fresh) {
        Problem(ContentFileId::InternalData, ItemLabel(i), At("Items", i),
                "never drops: " + Quoted(data_.Items[at->second].Name) +
                    " comes first as the battle card of " + Quoted(yield->Value));
      }
    }
    const StringToString* proof = item.GetEffect("战斗证明");
    if (item.SubType == ItemSubType::BattleCertificate && proof != nullptr) {
      // Same first-come rule as for the cards, with the enemy taken from the proof's own effect.
      auto [at, fresh] = proofs.emplace(proof->Value, i);
      if (!fresh) {
        Problem(ContentFileId::InternalData, ItemLabel(i), At("Items", i),
                "never drops: " + Quoted(data_.Items[at->second].Name) +
                    " comes first as the proof of " + Quoted(proof->Value));
      }
    }
  }
}

}  // namespace tolvarin
