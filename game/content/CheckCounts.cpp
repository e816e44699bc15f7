/*
 * Measures the loaded content and compares it with fixed minimums. CheckMinimumCounts goes through
 * the tables by theme and hands its findings to two local helpers: one records a number beside its
 * minimum, the other speaks of gaps that have no number. The asProblems flag decides whether
 * shortfalls also become problems; without it the report only receives the numbers. With it,
 * CheckDescriptions runs last and looks for empty description texts.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "game/content/CheckText.h"
#include "game/content/ContentChecker.h"
#include "game/content/ContentVocabulary.h"

// The least amount of content for a full game: enough places, people, goods, skills and
// missions that every feature is reached and a player can grow from level 0 to 60.
namespace tolvarin {
namespace {

using check::Quoted;

// Counts the steps from a scene up to its root along the child-to-parent map. A scene without a
// parent gives 0; with C inside B and B inside A, C gives 2. The visited names are kept so that a
// loop ends the walk: if A and B contain each other, A gives 1.
int Depth(const std::string& scene, const std::map<std::string, std::string>& parent) {
  int depth = 0;
  std::set<std::string> seen{scene};
  for (auto it = parent.find(scene); it != parent.end(); it = parent.find(it->second)) {
    if (!seen.insert(it->second).second) break;  // a loop, reported by the tree rules
    ++depth;
  }
  return depth;
}

// Named characters of the town, who deserve more to say than passers-by.
const std::vector<std::string>& NamedCharacters() {
  // These are compared exactly with the names of the person records. A person renamed there but
  // not here falls back to the lower minimum of small talk, unless they are a companion.
  static const std::vector<std::string> names = {"包打听", "武术社社长", "佛光寺住持", "吕不奸",
                                                 "崔雪儿", "沈佳敏",     "孙不群"};
  return names;
}

}  // namespace

void ContentChecker::CheckMinimumCounts(bool asProblems) {
  // Records the number in either mode, also when it is high enough. The minimum is inclusive: 40
  // scenes against 40 pass, 39 are a problem. Record and field stay empty because the finding
  // concerns the table as a whole.
  auto count = [&](ContentFileId file, const std::string& label, int value, int minimum) {
    report_.AddCount(label, value, minimum);
    if (asProblems && value < minimum) {
      Problem(file, "", "",
              label + ": " + std::to_string(value) + ", at least " + std::to_string(minimum) +
                  " wanted");
    }
  };
  // For gaps that are not a number against a minimum. When asProblems is false they leave no trace
  // in the report, though the loops that look for them still run.
  auto missing = [&](ContentFileId file, const std::string& record, const std::string& field,
                     const std::string& message) {
    if (asProblems) Problem(file, record, field, message);
  };

  // Places.
  std::map<std::string, std::string> parent;
  for (const SceneData& scene : data_.Scenes) {
    for (const SceneGridData& entry : scene.Contents) {
      // emplace keeps the first parent found, so a scene entered under two others is measured
      // along the first one in table order.
      if (entry.Type == SceneGridType::Location) parent.emplace(entry.Name, scene.Name);
    }
  }
  int depth = 0, windows = 0, inDay = 0, overMidnight = 0, oneHour = 0;
  for (const SceneData& scene : data_.Scenes) {
    depth = std::max(depth, Depth(scene.Name, parent));
    for (const SceneGridData& entry : scene.Contents) {
      // Only a pair of values forms a window. Each pair then falls into exactly one of three
      // kinds: 8 and 18 lie within a day, 22 and 2 cross midnight, 9 and 9 are a single hour.
      if (entry.ShowTime.size() != 2) continue;
      ++windows;
      if (entry.ShowTime[0] < entry.ShowTime[1]) ++inDay;
      if (entry.ShowTime[0] > entry.ShowTime[1]) ++overMidnight;
      if (entry.ShowTime[0] == entry.ShowTime[1]) ++oneHour;
    }
  }
  const auto scenes = ContentFileId::SceneData;
  count(scenes, "scenes", static_cast<int>(data_.Scenes.size()), 40);
  count(scenes, "levels of the scene tree below a root", depth, 3);
  count(scenes, "entries with a ShowTime window", windows, 6);
  count(scenes, "ShowTime windows within a day", inDay, 1);
  count(scenes, "ShowTime windows across midnight", overMidnight, 1);
  count(scenes, "ShowTime windows of a single hour", oneHour, 1);
  count(scenes, "people in shown child scenes", static_cast<int>(VisibleSceneNpcs().size()), 8);
  // A minimum of 0 shows the number in the report and can never be a shortfall, since a size is
  // not negative.
  count(ContentFileId::SceneGridData, "scene objects", static_cast<int>(data_.SceneGrids.size()),
        0);

  // People.
  const auto npcs = ContentFileId::NpcData;
  count(npcs, "people", static_cast<int>(data_.Npcs.size()), 60);
  std::vector<int> enemyLevels;
  std::set<std::string> companionNames;
  // Entry 0 is the player, so the companions start at 1. The set counts companions that share a
  // name once.
  for (std::size_t i = 1; i < data_.Companions.size(); ++i)
    companionNames.insert(data_.Companions[i].Npc.Name);
  for (std::size_t i = 0; i < data_.Npcs.size(); ++i) {
    const NpcData& npc = data_.Npcs[i];
    if (npc.IsEnemy) enemyLevels.push_back(npc.GetLevel());
    if (i == 0) continue;  // the player writes their own story
    const std::string label = ContentSet::Label(npc.Name, i);
    if (npc.Description.empty())
      missing(npcs, label, "Description", "a person needs a description");
    // Enemies need a description but no small talk.
    if (npc.IsEnemy) continue;
    const auto& named = NamedCharacters();
    const bool isNamed = companionNames.count(npc.Name) != 0 ||
                         std::find(named.begin(), named.end(), npc.Name) != named.end();
    // A companion or a listed character needs 6 lines, everyone else 3. A person without an entry
    // in NormalTalk counts as having 0 lines and is reported as well.
    const std::size_t want = isNamed ? 6 : 3;
    const std::vector<std::string>* lines = data_.NormalTalk.Find(npc.Name);
    const std::size_t have = lines == nullptr ? 0 : lines->size();
    if (have < want) {
      missing(ContentFileId::NormalTalk, npc.Name, "",
              std::to_string(have) + " lines of small talk, at least " + std::to_string(want) +
                  " wanted");
    }
  }
  // The checks below rely on this order: the weakest enemy is first, the strongest last, and
  // neighbours in level stand side by side.
  std::sort(enemyLevels.begin(), enemyLevels.end());
  count(npcs, "enemies", static_cast<int>(enemyLevels.size()), 1);
  if (!enemyLevels.empty()) {
    if (enemyLevels.front() > 5) {
      missing(npcs, "", "Level",
              "the weakest enemy has level " + std::to_string(enemyLevels.front()) +
                  "; a new player needs foes");
    }
    if (enemyLevels.back() < 55) {
      missing(npcs, "", "Level",
              "the strongest enemy has level " + std::to_string(enemyLevels.back()) +
                  "; enemies should reach 60");
    }
    // A step of exactly 10 is allowed: levels 5, 15 and 26 give one finding, between 15 and 26.
    for (std::size_t i = 1; i < enemyLevels.size(); ++i) {
      if (enemyLevels[i] - enemyLevels[i - 1] > 10) {
        missing(npcs, "", "Level",
                "no enemy between levels " + std::to_string(enemyLevels[i - 1]) + " and " +
                    std::to_string(enemyLevels[i]));
      }
    }
  }
  std::set<int> families;
  for (const std::string& name : companionNames) {
    // The weapon family is read from the person record of that name, not from the companion entry.
    // A companion without such a record adds no family.
    if (const NpcData* npc = FindNpc(name)) families.insert(static_cast<int>(npc->SkillType));
  }
  const auto companions = ContentFileId::CompanionData;
  count(companions, "companions besides the player", static_cast<int>(companionNames.size()), 6);
  count(companions, "weapon families among companions", static_cast<int>(families.size()), 3);

  // Goods.
  const auto items = ContentFileId::InternalData;
  count(items, "items", static_cast<int>(data_.Items.size()), 180);
  // Each subtype listed here must occur on at least one item. The list is written out by hand, so
  // a new ItemSubType is not looked for until it is added.
  const ItemSubType subTypes[] = {ItemSubType::Null,
                                  ItemSubType::Food,
                                  ItemSubType::Wine,
                                  ItemSubType::Supply,
                                  ItemSubType::Medicine,
                                  ItemSubType::Function,
                                  ItemSubType::GuaJiCard,
                                  ItemSubType::Gift,
                                  ItemSubType::SkillBook,
                                  ItemSubType::GongFaBook,
                                  ItemSubType::CookBook,
                                  ItemSubType::MedicineBook,
                                  ItemSubType::MakeBook,
                                  ItemSubType::PetEgg,
                                  ItemSubType::Gem,
                                  ItemSubType::Piece,
                                  ItemSubType::BattleCertificate,
                                  ItemSubType::Title,
                                  ItemSubType::Mission};
  for (ItemSubType sub : subTypes) {
    if (std::none_of(data_.Items.begin(), data_.Items.end(),
                     [sub](const ItemBase& item) { return item.SubType == sub; })) {
      missing(items, "", "Items",
              "no item of SubType " + std::to_string(static_cast<int>(sub)) + " (" +
                  ItemSubTypeName(sub) + ")");
    }
  }
  std::set<std::string> usedKeys;
  bool gemKey = false;
  for (const ItemBase& item : data_.Items) {
    for (const StringToString& effect : item.Effect) {
      usedKeys.insert(effect.Key);
      gemKey = gemKey || effect.Key.find("镶嵌") != std::string::npos;
    }
  }
  for (const std::string& key : vocabulary::ItemEffectKeys()) {
    if (usedKeys.count(key) == 0)
      missing(items, "", "Items", "no item uses the effect " + Quoted(key));
  }
  if (!gemKey) missing(items, "", "Items", "no gem with a \"镶嵌\" effect");

  const auto equips = ContentFileId::EquipData;
  count(equips, "equipment templates", static_cast<int>(data_.Equips.size()), 80);
  for (int type = 0; type <= 4; ++type) {
    if (std::none_of(data_.Equips.begin(), data_.Equips.end(), [type](const EquipmentBase& e) {
          return static_cast<int>(e.EquipType) == type;
        })) {
      missing(equips, "", "EquipType", "no template of EquipType " + std::to_string(type));
    }
  }
  // Only templates whose EquipType is Weapon count here; a WeaponType set on other equipment does
  // not fill the gap.
  for (int family = 1; family <= 4; ++family) {
    if (std::none_of(data_.Equips.begin(), data_.Equips.end(), [family](const EquipmentBase& e) {
          return e.EquipType == EquipType::Weapon && static_cast<int>(e.WeaponType) == family;
        })) {
      missing(equips, "", "WeaponType", "no weapon of WeaponType " + std::to_string(family));
    }
  }
  // The same gap rule as for enemies, but without a demand on the lowest or highest level. With
  // fewer than two templates there is nothing to compare.
  std::vector<int> levels;
  for (const EquipmentBase& equip : data_.Equips)
    levels.push_back(equip.Level);
  std::sort(levels.begin(), levels.end());
  for (std::size_t i = 1; i < levels.size(); ++i) {
    if (levels[i] - levels[i - 1] > 10) {
      missing(equips, "", "Level",
              "no template between levels " + std::to_string(levels[i - 1]) + " and " +
                  std::to_string(levels[i]));
    }
  }

  // Arts.
  const auto skills = ContentFileId::SkillData;
  count(skills, "skills", static_cast<int>(data_.Skills.size()), 48);
  // The six families need 6 skills each, 36 together, so meeting these minimums alone still leaves
  // the total of 48 short by 12. A skill whose type lies outside 0 to 5 counts towards the total
  // only.
  for (int family = 0; family <= 5; ++family) {
    const int n = static_cast<int>(
        std::count_if(data_.Skills.begin(), data_.Skills.end(),
                      [family](const SkillData& s) { return static_cast<int>(s.Type) == family; }));
    count(skills,
          "skills of family " + std::to_string(family) + " (" +
              SkillTypeName(static_cast<SkillType>(family)) + ")",
          n, 6);
  }
  count(ContentFileId::GongFaData, "inner arts", static_cast<int>(data_.GongFas.size()), 16);
  count(ContentFileId::SpecialEffectData, "special effects",
        static_cast<int>(data_.SpecialEffects.size()), 0);

  // Missions.
  const auto missions = ContentFileId::MissionData;
  count(missions, "missions", static_cast<int>(data_.Missions.size()), 30);
  for (int type = 0; type <= 3; ++type) {
    if (std::none_of(data_.Missions.begin(), data_.Missions.end(), [type](const Mission& m) {
          return static_cast<int>(m.MissionType) == type;
        })) {
      missing(missions, "", "MissionType", "no mission of type " + std::to_string(type));
    }
  }
  if (std::none_of(data_.Missions.begin(), data_.Missions.end(),
                   [](const Mission& m) { return !m.Conditions.NeedMissions.empty(); })) {
    missing(missions, "", "Conditions.NeedMissions", "no mission follows on from another");
  }
  struct RewardKind {
    const char* Name;
    bool (*Has)(const MissionReward&);
  };
  // Pairs the member name shown in the message with a test for it. The lambdas capture nothing,
  // which lets them convert to plain function pointers. Numbers count when they are not 0, so a
  // negative Good also satisfies its row.
  const RewardKind kinds[] = {
      {"Items", [](const MissionReward& r) { return !r.Items.empty(); }},
      {"Equipments", [](const MissionReward& r) { return !r.Equipments.empty(); }},
      {"Feelings", [](const MissionReward& r) { return !r.Feelings.empty(); }},
      {"EXP", [](const MissionReward& r) { return r.EXP != 0; }},
      {"Money", [](const MissionReward& r) { return r.Money != 0; }},
      {"Fame", [](const MissionReward& r) { return r.Fame != 0; }},
      {"Good", [](const MissionReward& r) { return r.Good != 0; }}};
  for (const RewardKind& kind : kinds) {
    if (std::none_of(data_.Missions.begin(), data_.Missions.end(),
                     [&](const Mission& m) { return kind.Has(m.Rewards); })) {
      missing(missions, "", std::string("Rewards.") + kind.Name, "no mission gives this reward");
    }
  }

  // Shops, titles, schedules, recipes.
  count(ContentFileId::TradeData, "shops", static_cast<int>(data_.Trades.size()), 8);
  count(ContentFileId::TitleData, "titles", static_cast<int>(data_.Titles.size()), 12);
  count(ContentFileId::ScheduleData, "schedule activities",
        static_cast<int>(data_.Schedules.size()), 4);
  count(ContentFileId::NormalTalk, "people with small talk",
        static_cast<int>(data_.NormalTalk.Size()), 0);
  count(ContentFileId::Cook, "dishes", static_cast<int>(content_.Cooks.size()), 12);
  count(ContentFileId::Medicine, "medicines", static_cast<int>(content_.Medicines.size()), 12);
  count(ContentFileId::Make, "makes", static_cast<int>(content_.Makes.size()), 16);
  int suits = 0;
  // A tier is a whole suit only if each piece has a recipe named exactly by the prefix, the tier
  // and the piece joined together. One lacking piece makes the tier add nothing.
  for (const std::string& tier : vocabulary::SuitPrefixes()) {
    bool all = true;
    for (const std::string& piece : vocabulary::SuitPieces()) {
      all = all && std::any_of(content_.Makes.begin(), content_.Makes.end(),
                               [&](const MixData& m) { return m.Name == "图纸：" + tier + piece; });
    }
    suits += all ? 1 : 0;
  }
  count(ContentFileId::Make, "whole suits to make", suits, 2);
  if (asProblems) CheckDescriptions();
}

// Items have their own loop because some are exempt and their field path carries the index; the
// other tables share one lambda. People are left out since CheckMinimumCounts already asks them
// for a description.
void ContentChecker::CheckDescriptions() {
  for (std::size_t i = 0; i < data_.Items.size(); ++i) {
    const ItemBase& item = data_.Items[i];
    const int sub = static_cast<int>(item.SubType);
    // Both conditions must hold. A BOOK of subtype 30 to 34 may lack a description, while a BOOK
    // of subtype 35, or subtype 30 on another ItemType, is reported.
    const bool generated = item.ItemType == ItemType::BOOK && sub >= 30 && sub <= 34;
    if (!generated && item.Description.empty()) {
      Problem(ContentFileId::InternalData, ItemLabel(i),
              "Items[" + std::to_string(i) + "].Description",
              "no description for the detail panel");
    }
  }
  auto described = [this](ContentFileId file, const auto& records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records[i].Description.empty()) {
        Problem(file, ContentSet::Label(records[i].Name, i), "Description", "no description");
      }
    }
  };
  described(ContentFileId::EquipData, data_.Equips);
  described(ContentFileId::SkillData, data_.Skills);
  described(ContentFileId::GongFaData, data_.GongFas);
  described(ContentFileId::SceneData, data_.Scenes);
  described(ContentFileId::SceneGridData, data_.SceneGrids);
  described(ContentFileId::SpecialEffectData, data_.SpecialEffects);
  described(ContentFileId::TitleData, data_.Titles);
  described(ContentFileId::MissionData, data_.Missions);
}

}  // namespace tolvarin
