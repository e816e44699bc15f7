#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/json/Reflect.h"
#include "game/content/CheckReport.h"
#include "game/content/ContentSet.h"

namespace tolvarin {

// What every file checker works on: the loaded content, lookups across its tables and the
// report. A name or id "is there" when a read record has it or a record that failed to read may
// have it: that record is reported already, and what refers to it is not reported again.
class CheckContext {
 public:
  CheckContext(const ContentSet& content, CheckReport& report);
  CheckContext(const CheckContext&) = delete;
  CheckContext& operator=(const CheckContext&) = delete;

  const ContentSet& Content() const { return content_; }
  const InternalData& Data() const { return content_.Data; }
  CheckReport& Report() { return report_; }

  void Problem(ContentFileId file, const std::string& record, const std::string& field,
               const std::string& message);
  // Whether every record of the file was read: checks that conclude from a whole table ("no
  // record has ...", counts) speak only then.
  bool Complete(ContentFileId file) const { return content_.File(file).Complete(); }
  bool Complete(std::initializer_list<ContentFileId> files) const;

  // Lookups by display name (the first record wins, as in the game) and by id.
  bool HasItem(const std::string& name) const;
  bool HasItemId(int id) const;
  bool HasEquip(const std::string& name) const;  // templates and the generated pieces
  bool HasSkill(const std::string& name) const;
  bool HasSkillId(int id) const;
  bool HasGongFa(const std::string& name) const;
  bool HasGongFaId(int id) const;
  bool HasNpc(const std::string& name) const;
  bool HasScene(const std::string& name) const;
  bool HasObject(const std::string& name) const;
  bool HasMission(const std::string& name) const;
  bool HasMissionId(int id) const;
  bool HasTitle(const std::string& name) const;
  bool HasTitleId(int id) const;
  bool HasTrade(const std::string& name) const;
  bool HasSpecial(const std::string& name) const;
  bool HasSpecialId(int id) const;

  // Read records only.
  const ItemBase* FindItem(const std::string& name) const;
  const EquipmentBase* FindEquip(const std::string& name) const;  // templates only
  const NpcData* FindNpc(const std::string& name) const;
  const SceneObjectData* FindObject(const std::string& name) const;
  const Mission* FindMission(const std::string& name) const;
  const SkillData* FindSkillId(int id) const;
  // "崔乐 (#12)" for a read record of that table, or the bare name.
  std::string ItemLabel(const std::string& name) const;
  std::string NpcLabel(const std::string& name) const;
  std::string MissionLabel(const std::string& name) const;

  bool IsEnemyName(const std::string& name) const;
  // People and objects that stand in some scene.
  const std::set<std::string>& PlacedPeople() const { return placedPeople_; }
  const std::set<std::string>& PlacedObjects() const { return placedObjects_; }
  // People of scenes that are shown as a child of another scene: the game's "scene people".
  std::vector<std::string> VisibleSceneNpcs() const;
  // Items a player can come by: shops, trophies, spots, rewards, recipes, effects, backpacks.
  bool IsObtainable(const std::string& item) const;

  // Reports every value of an enumeration member (at any depth) that its table does not name:
  // the reader keeps such a value, and the game treats it as none of the named ones.
  template <class T>
  void CheckNamedValues(ContentFileId file, const std::string& record, const std::string& field,
                        const T& value) {
    CheckNamedValues(file, record, field, engine::json::TypeOf<T>(), &value);
  }
  void CheckNamedValues(ContentFileId file, const std::string& record, const std::string& field,
                        const engine::json::TypeInfo& type, const void* value);
  // The same for a plain number that stands for a value of E (a quality kept in an int).
  template <engine::HasEnumTable E>
  void CheckNamedNumber(ContentFileId file, const std::string& record, const std::string& field,
                        int number) {
    ReportUnnamed(file, record, field, *engine::json::TypeOf<E>().Enum(), number);
  }

 private:
  using Index = std::unordered_map<std::string, std::size_t>;
  using IdIndex = std::unordered_map<int, std::size_t>;

  void ReportUnnamed(ContentFileId file, const std::string& record, const std::string& field,
                     const engine::json::EnumInfo& named, std::int64_t number);
  bool Unread(ContentFileId file, const std::string& name) const;
  bool UnreadId(ContentFileId file, int id) const;

  const ContentSet& content_;
  CheckReport& report_;
  Index items_, equips_, skills_, gongFas_, npcs_, scenes_, objects_, missions_, titles_, trades_,
      specials_;
  IdIndex itemIds_, skillIds_, gongFaIds_, npcIds_, missionIds_, titleIds_, specialIds_;
  std::set<std::string> placedPeople_, placedObjects_;
  std::set<std::string> scriptGifts_;  // items a conversation hands over: AddItem("名字", n > 0)
};

}  // namespace tolvarin
