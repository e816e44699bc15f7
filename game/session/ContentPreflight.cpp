/*
 * Walks the loaded content tables once and collects each problem as a line of text instead of
 * stopping at the first. PreflightContent checks for a player template and for repeated names,
 * then builds name sets and uses them to test the references of companions and scene entries, and
 * last looks for the starter item. Nothing in the data is changed, and the order of the lines
 * follows the order of the checks.
 */
#include "game/session/ContentPreflight.h"

#include <string_view>
#include <unordered_set>

#include "game/session/InternalData.h"

namespace tolvarin {
namespace {

// Gathers the report lines in the order they are added.
class Problems {
 public:
  // An empty record or field is left out together with its separator. With all parts given a line
  // reads like "TitleData: record 4 (X): Name: the name occurs twice".
  void Add(std::string_view file, const std::string& record, std::string_view field,
           std::string_view what) {
    std::string line(file);
    if (!record.empty()) line += ": " + record;
    if (!field.empty()) line += ": " + std::string(field);
    line += ": " + std::string(what);
    lines_.push_back(std::move(line));
  }
  // Moves the lines out, so it belongs at the very end, after the last Add.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

// Each name once; a second record of a name is reported with its position.
template <class T, class NameOf>
void Unique(Problems& problems, std::string_view file, const std::vector<T>& records,
            NameOf nameOf) {
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < records.size(); ++i) {
    // nameOf returns a reference into the record, so the name is copied only when the set stores
    // it.
    const std::string& name = nameOf(records[i]);
    // insert reports false for a name already in the set. The first holder is not reported, so
    // three records of one name give two problems, with positions counted from 0.
    if (!seen.insert(name).second) {
      problems.Add(file, "record " + std::to_string(i) + " (" + name + ")", "Name",
                   "the name occurs twice");
    }
  }
}

template <class T>
std::unordered_set<std::string> NamesOf(const std::vector<T>& records) {
  std::unordered_set<std::string> names;
  for (const T& record : records)
    names.insert(record.Name);
  return names;
}

}  // namespace

std::vector<std::string> PreflightContent(const InternalData& data) {
  Problems problems;
  if (data.Companions.empty()) {
    problems.Add("CompanionData", "", "", "no companion templates: the first one is the player");
  }
  // The explicit return type is needed: a plain auto lambda would return a copy of each name.
  auto plainName = [](const auto& record) -> const std::string& { return record.Name; };
  Unique(problems, "InternalData", data.Items, plainName);
  Unique(problems, "EquipData", data.Equips, plainName);
  Unique(problems, "SkillData", data.Skills, plainName);
  Unique(problems, "GongFaData", data.GongFas, plainName);
  Unique(problems, "MissionData", data.Missions, plainName);
  Unique(problems, "SceneData", data.Scenes, plainName);
  Unique(problems, "SceneGridData", data.SceneGrids, plainName);
  Unique(problems, "NpcData", data.Npcs, plainName);
  Unique(problems, "TradeData", data.Trades, plainName);
  Unique(problems, "TitleData", data.Titles, plainName);
  // Companions have their name inside the Npc record, so the shared lambda does not fit them.
  Unique(problems, "CompanionData", data.Companions,
         [](const CompanionData& c) -> const std::string& { return c.Npc.Name; });

  // Sets keep each reference test to one lookup instead of a search through the whole table.
  const auto people = NamesOf(data.Npcs);
  const auto scenes = NamesOf(data.Scenes);
  const auto objects = NamesOf(data.SceneGrids);
  // The player's template is not a person of the world; every other companion is.
  for (std::size_t i = 1; i < data.Companions.size(); ++i) {
    const std::string& name = data.Companions[i].Npc.Name;
    if (!people.contains(name)) {
      problems.Add("CompanionData", "record " + std::to_string(i) + " (" + name + ")", "Npc.Name",
                   "names no person of NpcData");
    }
  }
  for (const SceneData& scene : data.Scenes) {
    for (std::size_t i = 0; i < scene.Contents.size(); ++i) {
      const SceneGridData& entry = scene.Contents[i];
      const char* table = nullptr;
      // Starts as true so that an entry of a type without a case is not reported. Each case that
      // can make it false also sets table, so table is not null when the message is built.
      bool found = true;
      switch (entry.Type) {
        case SceneGridType::Location:
          table = "SceneData";
          found = scenes.contains(entry.Name);
          break;
        case SceneGridType::Object:
          table = "SceneGridData";
          found = objects.contains(entry.Name);
          break;
        case SceneGridType::Npc:
          table = "NpcData";
          found = people.contains(entry.Name);
          break;
      }
      if (!found) {
        problems.Add("SceneData", scene.Name,
                     "Contents[" + std::to_string(i) + "] (" + entry.Name + ")",
                     std::string("names nothing in ") + table);
      }
    }
  }
  // Checked by name over the whole item table; an empty table counts as missing the item too.
  bool starter = false;
  for (const ItemBase& item : data.Items)
    starter = starter || item.Name == kStarterItem;
  if (!starter) {
    problems.Add("InternalData", kStarterItem, "Items",
                 "the item a new game starts with is missing");
  }
  return problems.Take();
}

}  // namespace tolvarin
