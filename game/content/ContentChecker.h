#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/content/CheckReport.h"
#include "game/content/ContentSet.h"

namespace tolvarin {

// Kinds of checks, so a tool or a test can look at one kind without the others. Problems of
// reading the files themselves are always reported.
enum CheckGroup : unsigned {
  CheckRecords = 1u << 0,     // each record alone: enum ranges, required members, unique keys
  CheckReferences = 1u << 1,  // names and ids that must lead to existing records
  CheckRules = 1u << 2,       // how records must be shaped to work together
  CheckRequired = 1u << 3,    // names, ids and features the game code relies on
  CheckCounts = 1u << 4,      // the least amount of content for a full game
};
inline constexpr unsigned kAllCheckGroups = 0x1Fu;

// "records,references" -> the mask; false for an unknown name. Names: records, references,
// rules, required, counts, all.
bool ParseCheckGroups(std::string_view list, unsigned& groups);

// The rules a content folder must satisfy for the game to load it and reach every feature.
class ContentChecker {
 public:
  ContentChecker(const ContentSet& content, CheckReport& report);

  void Run(unsigned groups = kAllCheckGroups);

  void CheckRecordFields();
  void CheckReferenceNames();
  void CheckContentRules();
  void CheckRequiredContent();
  // The counts are always recorded (for a summary); `asProblems` adds one per unmet minimum
  // and one per record that lacks the text a player reads.
  void CheckMinimumCounts(bool asProblems);

 private:
  using Index = std::unordered_map<std::string, std::size_t>;

  void BuildIndexes();
  void Problem(ContentFileId file, const std::string& record, const std::string& field,
               const std::string& message);

  // Lookups by display name (the first record wins, as in the game) and by id.
  bool HasItem(const std::string& name) const { return items_.count(name) != 0; }
  bool HasEquip(const std::string& name) const { return equips_.count(name) != 0; }
  bool HasSkill(const std::string& name) const { return skills_.count(name) != 0; }
  bool HasGongFa(const std::string& name) const { return gongFas_.count(name) != 0; }
  bool HasNpc(const std::string& name) const { return npcs_.count(name) != 0; }
  bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
  bool HasObject(const std::string& name) const { return objects_.count(name) != 0; }
  bool HasMission(const std::string& name) const { return missions_.count(name) != 0; }
  bool HasTitle(const std::string& name) const { return titles_.count(name) != 0; }
  bool HasTrade(const std::string& name) const { return trades_.count(name) != 0; }
  const ItemBase* FindItem(const std::string& name) const;
  const NpcData* FindNpc(const std::string& name) const;
  const SceneObjectData* FindObject(const std::string& name) const;
  const Mission* FindMission(const std::string& name) const;
  bool IsEnemyName(const std::string& name) const;
  // People of scenes that are shown as a child of another scene: the game's "scene people".
  std::vector<std::string> VisibleSceneNpcs() const;
  // Items a player can come by: shops, trophies, spots, rewards, recipes, effects, backpacks.
  bool IsObtainable(const std::string& item) const;
  std::string ItemLabel(std::size_t i) const;

  // Parts of the checks, grouped by file.
  void CheckObjectBaseTables();
  void CheckItemRecords();
  void CheckSceneRecords();
  void CheckPersonRecords();
  void CheckSkillRecords();
  void CheckMissionRecords();
  void CheckShopAndRecipeRecords();
  void CheckRawKeyOrder();

  void CheckSceneReferences();
  void CheckItemReferences();
  void CheckPersonReferences();
  void CheckSkillReferences();
  void CheckMissionReferences();
  void CheckShopReferences();
  void CheckRecipeReferences();
  void CheckPlaceholders();
  void CheckPlaceholderText(ContentFileId file, const std::string& record, const std::string& field,
                            const std::string& text);

  void CheckSceneTree();
  void CheckEquipmentRules();
  void CheckItemRules();
  void CheckSkillRules();
  void CheckMissionRules();
  void CheckRecipeRules();
  void CheckPersonRules();
  void CheckReachability();
  void CheckIdleCardRules();

  void RequireItems();
  void RequireEquipment();
  void RequirePeople();
  void RequireSkills();
  void RequireScenes();
  void RequireShops();
  void RequireMissions();
  void RequireOther();
  void RequireItemShapes();

  void CheckDescriptions();

  const ContentSet& content_;
  const InternalData& data_;
  CheckReport& report_;
  Index items_, equips_, skills_, gongFas_, npcs_, scenes_, objects_, missions_, titles_, trades_,
      specialNames_;
  std::unordered_map<int, std::size_t> skillIds_, gongFaIds_, npcIds_, missionIds_, titleIds_,
      specialIds_;
  std::vector<std::string> suitNames_;  // the 18 generated pieces
};

// Loads `folder` and runs the chosen checks on it.
CheckReport CheckContentFolder(const std::filesystem::path& folder,
                               unsigned groups = kAllCheckGroups);

}  // namespace tolvarin
