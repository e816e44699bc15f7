#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/ObjectQuality.h"
#include "game/base/Singleton.h"
#include "game/items/EquipmentBase.h"

namespace tolvarin {

struct NpcData;
struct TitleData;
enum class SexType : int;

// The people of the world: templates and the running people (PeopleState::NpcTemplates, Npcs),
// and the generation of numbers for people whose data gives only a level and a quality. The
// manager keeps no state, so every operation is static. Lookups return a pointer into the
// table it searched, or null; the pointer is good until that table changes.
class NpcMgr : public Singleton<NpcMgr> {
 public:
  static const NpcData* GetNpc(int id);
  static const NpcData* GetNpc(const std::string& name);
  static NpcData* GetRtNpc(const std::string& name);
  static NpcData* GetRtNpc(int id);
  static NpcData* GetSceneNpc(const std::string& name) { return GetRtNpc(name); }
  static NpcData* GetSceneNpc(int id) { return GetRtNpc(id); }

  // A copy of the template with generated numbers; none (and a developer-log line) when there
  // is no such template.
  static std::optional<NpcData> RandomNpc(const std::string& name, float factor);
  // As above with the level (at most 60) and the quality set before the numbers are drawn.
  static std::optional<NpcData> RandomNpc(const std::string& name, int level, ObjectQuality quality,
                                          float factor);
  static std::optional<NpcData> RandomNpc(int id, float factor);
  // Fills the battle numbers from the record's level and quality, drawing from engine::Random
  // in a fixed order (one seed gives one person). Returns the record.
  static NpcData& NewNpc(NpcData& record, float factor);

  // Enemies for bounties: those within 6 levels of the player, else the five lowest.
  static std::vector<NpcData> GetEnemy(bool nearLevel);

  static const TitleData* GetTitle(int id);
  static const TitleData* GetTitle(const std::string& name);
  // Records the title as earned (once), puts it on the person and says so. An unknown title
  // changes nothing.
  static void AddTitle(const std::string& name, NpcData& person);

  // The pieces the person wears, in the order of the player's backpack, where all party
  // equipment lives. With `check`, only a party member's own record (not a copy of it) wears
  // anything.
  static std::vector<EquipmentBase> GetNpcEquipments(const NpcData& record, bool check);
  // The numbers a person really has: equipment, inner arts, attribute multipliers, title and
  // equipment specials applied to a copy. A party member wears pieces of the player's backpack,
  // anyone else pieces of its own. Current life and inner force keep their fill fraction, or
  // are full with `isFullHealth`. `record` is not changed.
  static NpcData GetNpcTotal(const NpcData& record, bool isFullHealth);
  // Steps of the total: a piece's Inherent then Addition pairs; the Add bonuses of every learned
  // inner art at its level; one property by id; a property name to its id (0 when unknown).
  static void CalEquip(NpcData& npc, const EquipmentBase& equip);
  static void CalGF(NpcData& npc);
  static void CalNum(NpcData& npc, int id, float value);
  static int GetProId(std::string_view name);

  static std::string GetSexName(SexType sex);
  static std::string GetFeelingName(float feeling);
};

}  // namespace tolvarin
