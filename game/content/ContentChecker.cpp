#include "game/content/ContentChecker.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "game/content/CheckText.h"
#include "game/content/ContentVocabulary.h"

namespace tolvarin {
namespace {

using check::At;
using check::Quoted;

template <class T>
void IndexByName(const std::vector<T>& records,
                 std::unordered_map<std::string, std::size_t>& index) {
  for (std::size_t i = 0; i < records.size(); ++i)
    index.emplace(records[i].Name, i);  // the first record of a name wins, as in the game
}

template <class T>
void IndexById(const std::vector<T>& records, std::unordered_map<int, std::size_t>& index) {
  for (std::size_t i = 0; i < records.size(); ++i)
    index.emplace(records[i].Id, i);
}

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

bool IsKnownSubType(ItemSubType sub) {
  switch (sub) {
    case ItemSubType::Null:
    case ItemSubType::Food:
    case ItemSubType::Wine:
    case ItemSubType::Supply:
    case ItemSubType::Medicine:
    case ItemSubType::Function:
    case ItemSubType::GuaJiCard:
    case ItemSubType::Gift:
    case ItemSubType::SkillBook:
    case ItemSubType::GongFaBook:
    case ItemSubType::CookBook:
    case ItemSubType::MedicineBook:
    case ItemSubType::MakeBook:
    case ItemSubType::PetEgg:
    case ItemSubType::Gem:
    case ItemSubType::Piece:
    case ItemSubType::BattleCertificate:
    case ItemSubType::Title:
    case ItemSubType::Mission:
      return true;
  }
  return false;
}

}  // namespace

bool ParseCheckGroups(std::string_view list, unsigned& groups) {
  groups = 0;
  while (!list.empty()) {
    std::size_t comma = list.find(',');
    std::string_view name = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    if (name == "records") {
      groups |= CheckRecords;
    } else if (name == "references") {
      groups |= CheckReferences;
    } else if (name == "rules") {
      groups |= CheckRules;
    } else if (name == "required") {
      groups |= CheckRequired;
    } else if (name == "counts") {
      groups |= CheckCounts;
    } else if (name == "all") {
      groups |= kAllCheckGroups;
    } else {
      return false;
    }
  }
  return groups != 0;
}

ContentChecker::ContentChecker(const ContentSet& content, CheckReport& report)
    : content_(content), data_(content.Data), report_(report) {
  BuildIndexes();
}

void ContentChecker::BuildIndexes() {
  IndexByName(data_.Items, items_);
  IndexByName(data_.Equips, equips_);
  for (const std::string& prefix : vocabulary::SuitPrefixes()) {
    for (const std::string& piece : vocabulary::SuitPieces()) {
      suitNames_.push_back(prefix + piece);
      equips_.emplace(prefix + piece, data_.Equips.size());  // generated after the file's
    }
  }
  IndexByName(data_.Skills, skills_);
  IndexByName(data_.GongFas, gongFas_);
  IndexByName(data_.Npcs, npcs_);
  IndexByName(data_.Scenes, scenes_);
  IndexByName(data_.SceneGrids, objects_);
  IndexByName(data_.Missions, missions_);
  IndexByName(data_.Titles, titles_);
  IndexByName(data_.Trades, trades_);
  IndexByName(data_.SpecialEffects, specialNames_);
  IndexById(data_.Skills, skillIds_);
  IndexById(data_.GongFas, gongFaIds_);
  IndexById(data_.Npcs, npcIds_);
  IndexById(data_.Missions, missionIds_);
  IndexById(data_.Titles, titleIds_);
  IndexById(data_.SpecialEffects, specialIds_);
}

void ContentChecker::Run(unsigned groups) {
  if (groups & CheckRecords) CheckRecordFields();
  if (groups & CheckReferences) CheckReferenceNames();
  if (groups & CheckRules) CheckContentRules();
  if (groups & CheckRequired) CheckRequiredContent();
  CheckMinimumCounts((groups & CheckCounts) != 0);
}

void ContentChecker::Problem(ContentFileId file, const std::string& record,
                             const std::string& field, const std::string& message) {
  report_.Add(content_.FileName(file), record, field, message);
}

const ItemBase* ContentChecker::FindItem(const std::string& name) const {
  auto it = items_.find(name);
  return it == items_.end() ? nullptr : &data_.Items[it->second];
}

const NpcData* ContentChecker::FindNpc(const std::string& name) const {
  auto it = npcs_.find(name);
  return it == npcs_.end() ? nullptr : &data_.Npcs[it->second];
}

const SceneObjectData* ContentChecker::FindObject(const std::string& name) const {
  auto it = objects_.find(name);
  return it == objects_.end() ? nullptr : &data_.SceneGrids[it->second];
}

const Mission* ContentChecker::FindMission(const std::string& name) const {
  auto it = missions_.find(name);
  return it == missions_.end() ? nullptr : &data_.Missions[it->second];
}

bool ContentChecker::IsEnemyName(const std::string& name) const {
  const NpcData* npc = FindNpc(name);
  return npc != nullptr && npc->IsEnemy;
}

std::vector<std::string> ContentChecker::VisibleSceneNpcs() const {
  std::set<std::string> shownChildren;
  for (const SceneData& scene : data_.Scenes) {
    for (const SceneGridData& entry : scene.Contents) {
      if (entry.Type == SceneGridType::Location && entry.Show) shownChildren.insert(entry.Name);
    }
  }
  std::vector<std::string> people;
  for (const SceneData& scene : data_.Scenes) {
    if (shownChildren.count(scene.Name) == 0) continue;
    for (const SceneGridData& entry : scene.Contents) {
      if (entry.Type == SceneGridType::Npc && HasNpc(entry.Name) &&
          std::find(people.begin(), people.end(), entry.Name) == people.end()) {
        people.push_back(entry.Name);
      }
    }
  }
  return people;
}

bool ContentChecker::IsObtainable(const std::string& item) const {
  const ItemBase* found = FindItem(item);
  if (found == nullptr) return false;
  if (found->GetEffect("战利品") != nullptr) return true;
  for (const auto* list :
       {&vocabulary::HerbsA(), &vocabulary::HerbsB(), &vocabulary::FishA(), &vocabulary::FishB()}) {
    if (std::find(list->begin(), list->end(), item) != list->end()) return true;
  }
  for (const TradeData& trade : data_.Trades) {
    for (const TradeSlotData& slot : trade.Slots) {
      if (slot.Type == 0 && slot.Name == item) return true;
    }
  }
  for (const Mission& mission : data_.Missions) {
    for (const StringToInt& reward : mission.Rewards.Items) {
      if (reward.Key == item) return true;
    }
  }
  for (const auto* recipes : {&content_.Cooks, &content_.Medicines}) {
    for (const MixData& recipe : *recipes) {
      if (recipe.Name.size() > 9 && recipe.Name.substr(9) == item) return true;
    }
  }
  for (const ItemBase& other : data_.Items) {
    for (const StringToString& effect : other.Effect) {
      if (effect.Key == "增加物品" && effect.Value == item) return true;
    }
  }
  for (const NpcData& npc : data_.Npcs) {
    for (const ItemSlot& slot : npc.Backpack.ItemSlots) {
      if (slot.Id == found->Id) return true;
    }
  }
  return false;
}

std::string ContentChecker::ItemLabel(std::size_t i) const {
  return ContentSet::Label(data_.Items[i].Name, i);
}

// ---- records ---------------------------------------------------------------------------------

void ContentChecker::CheckRecordFields() {
  CheckObjectBaseTables();
  CheckItemRecords();
  CheckSceneRecords();
  CheckPersonRecords();
  CheckSkillRecords();
  CheckMissionRecords();
  CheckShopAndRecipeRecords();
  CheckRawKeyOrder();
}

namespace {

// The raw records of an array file (or of InternalData.Items); empty when not an array.
const nlohmann::ordered_json& RawArray(const ContentFile& file, const char* member = nullptr) {
  static const nlohmann::ordered_json empty = nlohmann::ordered_json::array();
  const nlohmann::ordered_json* raw = &file.Raw;
  if (member != nullptr) raw = ContentSet::Member(file.Raw, member);
  return raw != nullptr && raw->is_array() ? *raw : empty;
}

}  // namespace

void ContentChecker::CheckObjectBaseTables() {
  struct Table {
    ContentFileId File;
    const char* Member;  // inside InternalData, or null for the file itself
    std::vector<const ObjectBase*> Records;
    bool NeedsId;
  };
  auto collect = [](const auto& records) {
    std::vector<const ObjectBase*> out;
    for (const auto& record : records)
      out.push_back(&record);
    return out;
  };
  std::vector<Table> tables = {
      {ContentFileId::InternalData, "Items", collect(data_.Items), true},
      {ContentFileId::EquipData, nullptr, collect(data_.Equips), true},
      {ContentFileId::SkillData, nullptr, collect(data_.Skills), true},
      {ContentFileId::GongFaData, nullptr, collect(data_.GongFas), true},
      {ContentFileId::SceneGridData, nullptr, collect(data_.SceneGrids), false},
      {ContentFileId::NpcData, nullptr, collect(data_.Npcs), true},
      {ContentFileId::SpecialEffectData, nullptr, collect(data_.SpecialEffects), true},
      {ContentFileId::TitleData, nullptr, collect(data_.Titles), true},
  };
  for (const Table& table : tables) {
    const nlohmann::ordered_json& raw = RawArray(content_.File(table.File), table.Member);
    const std::string prefix = table.Member ? std::string(table.Member) : "";
    auto field = [&](std::size_t i, const char* name) {
      return prefix.empty() ? std::string(name) : prefix + "[" + std::to_string(i) + "]." + name;
    };
    std::map<int, std::size_t> ids;
    std::map<std::string, std::size_t> names;
    for (std::size_t i = 0; i < table.Records.size(); ++i) {
      const ObjectBase& record = *table.Records[i];
      const std::string label = ContentSet::Label(record.Name, i);
      // Only a whole read keeps the raw and record positions in step.
      const bool rawInStep = raw.size() == table.Records.size();
      if (rawInStep && table.NeedsId && ContentSet::Member(raw[i], "Id") == nullptr) {
        Problem(table.File, label, field(i, "Id"), "the required member is missing");
      }
      if (record.Name.empty()) {
        Problem(table.File, label, field(i, "Name"), "the required name is missing or empty");
      }
      if (!InRange(static_cast<int>(record.Quality), 0, 6)) {
        Problem(table.File, label, field(i, "Quality"),
                std::to_string(static_cast<int>(record.Quality)) + " is not a quality (0-6)");
      }
      if (table.NeedsId) {
        auto [at, fresh] = ids.emplace(record.Id, i);
        if (!fresh) {
          Problem(table.File, label, field(i, "Id"),
                  "duplicate id " + std::to_string(record.Id) + " (also " +
                      ContentSet::Label(table.Records[at->second]->Name, at->second) + ")");
        }
      }
      if (!record.Name.empty()) {
        auto [at, fresh] = names.emplace(record.Name, i);
        if (!fresh) {
          Problem(table.File, label, field(i, "Name"),
                  "duplicate name " + Quoted(record.Name) + " (also #" +
                      std::to_string(at->second) + ")");
        }
      }
    }
  }
  // Tables without ObjectBase: unique, present names.
  auto names = [this](ContentFileId file, const auto& records) {
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const std::string& name = records[i].Name;
      if (name.empty()) {
        Problem(file, ContentSet::Label(name, i), "Name", "the required name is missing or empty");
        continue;
      }
      auto [at, fresh] = seen.emplace(name, i);
      if (!fresh) {
        Problem(file, ContentSet::Label(name, i), "Name",
                "duplicate name " + Quoted(name) + " (also #" + std::to_string(at->second) + ")");
      }
    }
  };
  names(ContentFileId::MissionData, data_.Missions);
  names(ContentFileId::SceneData, data_.Scenes);
  names(ContentFileId::ScheduleData, data_.Schedules);
  names(ContentFileId::TradeData, data_.Trades);
  names(ContentFileId::Cook, content_.Cooks);
  names(ContentFileId::Medicine, content_.Medicines);
  names(ContentFileId::Make, content_.Makes);
  for (std::size_t i = 0; i < data_.Equips.size(); ++i) {
    const std::string& name = data_.Equips[i].Name;
    if (std::find(suitNames_.begin(), suitNames_.end(), name) != suitNames_.end()) {
      Problem(ContentFileId::EquipData, ContentSet::Label(name, i), "Name",
              "the name of a generated basic piece; the game makes it itself");
    }
  }
}

void ContentChecker::CheckItemRecords() {
  const auto file = ContentFileId::InternalData;
  for (std::size_t i = 0; i < data_.Items.size(); ++i) {
    const ItemBase& item = data_.Items[i];
    const std::string at = At("Items", i);
    if (!InRange(static_cast<int>(item.ItemType), 0, 3)) {
      Problem(file, ItemLabel(i), at + ".ItemType",
              std::to_string(static_cast<int>(item.ItemType)) + " is not an item type (0-3)");
    }
    if (!IsKnownSubType(item.SubType)) {
      Problem(file, ItemLabel(i), at + ".SubType",
              std::to_string(static_cast<int>(item.SubType)) + " is not an item sub type");
    }
    for (std::size_t e = 0; e < item.Effect.size(); ++e) {
      const StringToString& effect = item.Effect[e];
      const std::string field = At(at + ".Effect", e);
      if (!vocabulary::IsItemEffectKey(effect.Key)) {
        Problem(file, ItemLabel(i), field + ".Key",
                "unknown effect " + Quoted(effect.Key) + "; the game does nothing with it");
        continue;
      }
      if (vocabulary::IsNumericEffectKey(effect.Key)) {
        char* end = nullptr;
        const double value = std::strtod(effect.Value.c_str(), &end);
        if (effect.Value.empty() || end == nullptr || *end != '\0') {
          Problem(file, ItemLabel(i), field + ".Value",
                  Quoted(effect.Key) + " needs a number, found " + Quoted(effect.Value));
          continue;
        }
        // Tiers index fixed tables of the item rules.
        struct Tier {
          const char* Key;
          int Low;
          int High;
        };
        static const Tier kTiers[] = {{"随机装备", -1, 2},
                                      {"随机武器", 0, 2},
                                      {"钱包", 0, 3},
                                      {"彩票", 0, 3},
                                      {"包裹", 0, 1000}};
        for (const Tier& tier : kTiers) {
          if (effect.Key == tier.Key && (value < tier.Low || value > tier.High)) {
            Problem(file, ItemLabel(i), field + ".Value",
                    Quoted(effect.Key) + " tier " + effect.Value + " is outside " +
                        std::to_string(tier.Low) + "-" + std::to_string(tier.High));
          }
        }
      }
    }
    if (item.BuyPrice < 0) {
      Problem(file, ItemLabel(i), at + ".BuyPrice", "a price below 0");
    }
  }
  for (std::size_t i = 0; i < data_.Equips.size(); ++i) {
    const EquipmentBase& equip = data_.Equips[i];
    const std::string label = ContentSet::Label(equip.Name, i);
    if (!InRange(static_cast<int>(equip.EquipType), 0, 4)) {
      Problem(
          ContentFileId::EquipData, label, "EquipType",
          std::to_string(static_cast<int>(equip.EquipType)) + " is not an equipment type (0-4)");
    }
    if (!InRange(static_cast<int>(equip.WeaponType), 0, 4)) {
      Problem(ContentFileId::EquipData, label, "WeaponType",
              std::to_string(static_cast<int>(equip.WeaponType)) + " is not a weapon type (0-4)");
    }
    if (!InRange(equip.Level, 0, 60)) {
      Problem(ContentFileId::EquipData, label, "Level",
              std::to_string(equip.Level) + " is outside 0-60");
    }
  }
  for (const auto& [key, text] : data_.EquipDescription) {
    const auto& tiers = vocabulary::SuitPrefixes();
    const bool known = std::find(tiers.begin(), tiers.end(), key) != tiers.end() ||
                       std::find(suitNames_.begin(), suitNames_.end(), key) != suitNames_.end();
    if (!known) {
      Problem(file, "EquipDescription", key,
              "neither a tier (新手 … 降龙) nor a basic piece (新手衣 …); the text is never shown");
    }
  }
  const auto& buffs = data_.BuffDescription;
  for (const auto& [state, text] : buffs) {
    const auto& states = vocabulary::BattleStates();
    if (std::find(states.begin(), states.end(), state) == states.end()) {
      Problem(file, "BuffDescription", state, "not a battle state; the text is never shown");
    }
  }
}

void ContentChecker::CheckSceneRecords() {
  const nlohmann::ordered_json& raw = RawArray(content_.File(ContentFileId::SceneData));
  for (std::size_t s = 0; s < data_.Scenes.size(); ++s) {
    const SceneData& scene = data_.Scenes[s];
    const std::string label = ContentSet::Label(scene.Name, s);
    const nlohmann::ordered_json* rawContents =
        raw.size() == data_.Scenes.size() ? ContentSet::Member(raw[s], "Contents") : nullptr;
    for (std::size_t e = 0; e < scene.Contents.size(); ++e) {
      const SceneGridData& entry = scene.Contents[e];
      const std::string at = At("Contents", e);
      if (entry.Name.empty()) Problem(ContentFileId::SceneData, label, at + ".Name", "no name");
      if (!InRange(static_cast<int>(entry.Type), 0, 2)) {
        Problem(ContentFileId::SceneData, label, at + ".Type",
                std::to_string(static_cast<int>(entry.Type)) + " is not an entry type (0-2)");
      }
      if (rawContents != nullptr && rawContents->is_array() && e < rawContents->size() &&
          ContentSet::Member((*rawContents)[e], "Type") == nullptr) {
        Problem(ContentFileId::SceneData, label, at + ".Type",
                "the required member is missing (it would read as a place)");
      }
      if (!entry.ShowTime.empty()) {
        if (entry.ShowTime.size() != 2) {
          Problem(
              ContentFileId::SceneData, label, at + ".ShowTime",
              "needs exactly 2 hours [start, end], found " + std::to_string(entry.ShowTime.size()));
        } else if (!InRange(entry.ShowTime[0], 0, 23) || !InRange(entry.ShowTime[1], 0, 23)) {
          Problem(ContentFileId::SceneData, label, at + ".ShowTime", "hours must lie in 0-23");
        } else if (entry.ShowTime[1] - entry.ShowTime[0] == 1) {
          // Both ends are excluded when start < end, so adjacent hours leave no hour at all.
          Problem(ContentFileId::SceneData, label, at + ".ShowTime",
                  "[" + std::to_string(entry.ShowTime[0]) + ", " +
                      std::to_string(entry.ShowTime[1]) +
                      "] shows the entry at no hour (both ends are excluded); [h, h] is hour h");
        }
      }
    }
  }
  for (std::size_t i = 0; i < data_.SceneGrids.size(); ++i) {
    const SceneObjectData& object = data_.SceneGrids[i];
    for (std::size_t p = 0; p < object.Properties.size(); ++p) {
      const auto& names = vocabulary::ObjectProperties();
      const std::string& name = object.Properties[p].Name;
      if (std::find(names.begin(), names.end(), name) == names.end()) {
        Problem(ContentFileId::SceneGridData, ContentSet::Label(object.Name, i),
                At("Properties", p) + ".Name",
                "unknown property " + Quoted(name) + "; using the object does nothing with it");
      }
      const int level = object.Properties[p].Level;
      if ((name == "采集" || name == "钓鱼") && !InRange(level, 0, 2)) {
        Problem(
            ContentFileId::SceneGridData, ContentSet::Label(object.Name, i),
            At("Properties", p) + ".Level",
            "spot " + std::to_string(level) + " does not exist; \"" + name + "\" has spots 0-2");
      }
    }
  }
}

void ContentChecker::CheckPersonRecords() {
  const auto file = ContentFileId::NpcData;
  for (std::size_t i = 0; i < data_.Npcs.size(); ++i) {
    const NpcData& npc = data_.Npcs[i];
    const std::string label = ContentSet::Label(npc.Name, i);
    if (!InRange(static_cast<int>(npc.Sex), 0, 2)) {
      Problem(file, label, "Sex",
              std::to_string(static_cast<int>(npc.Sex)) + " is not a sex (0-2)");
    }
    if (!InRange(static_cast<int>(npc.SkillType), 0, 5)) {
      Problem(file, label, "SkillType",
              std::to_string(static_cast<int>(npc.SkillType)) + " is not a skill family (0-5)");
    }
    if (!InRange(static_cast<int>(npc.SchoolType), 0, 8)) {
      Problem(file, label, "SchoolType",
              std::to_string(static_cast<int>(npc.SchoolType)) + " is not a school (0-8)");
    }
    if (npc.GetLevel() < 0) Problem(file, label, "Level", "a level below 0");
    for (std::size_t s = 0; s < npc.Backpack.ItemSlots.size(); ++s) {
      const int num = npc.Backpack.ItemSlots[s].Num;
      if (!InRange(num, 1, ItemBase::MaxNum)) {
        Problem(file, label, At("Backpack.ItemSlots", s) + ".Num",
                std::to_string(num) + " is outside 1-9999");
      }
    }
  }
  const nlohmann::ordered_json& raw = RawArray(content_.File(file));
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const nlohmann::ordered_json* level = ContentSet::Member(raw[i], "Level");
    if (level != nullptr && level->is_number() && level->get<double>() > 60) {
      Problem(file, ContentSet::Label(ContentSet::RawName(raw[i]), i), "Level",
              "above 60; the game reads it as 60");
    }
    const nlohmann::ordered_json* money = ContentSet::Member(raw[i], "Money");
    if (money != nullptr && money->is_number() && money->get<double>() < 0) {
      Problem(file, ContentSet::Label(ContentSet::RawName(raw[i]), i), "Money",
              "below 0; the game reads it as 0");
    }
  }
  for (std::size_t i = 0; i < data_.Companions.size(); ++i) {
    const CompanionData& companion = data_.Companions[i];
    for (std::size_t g = 0; g < companion.Grow.size(); ++g) {
      const auto& keys = vocabulary::GrowKeys();
      if (companion.Grow[g].LevelCount == 0) {
        Problem(ContentFileId::CompanionData, ContentSet::Label(companion.Npc.Name, i),
                At("Grow", g) + ".LevelCount",
                "0 (also when left out) never applies; 1 applies at every level");
      }
      if (std::find(keys.begin(), keys.end(), companion.Grow[g].Key) == keys.end()) {
        Problem(ContentFileId::CompanionData, ContentSet::Label(companion.Npc.Name, i),
                At("Grow", g) + ".Key",
                "unknown growth key " + Quoted(companion.Grow[g].Key) + " (agility is \"灵敏\")");
      }
    }
  }
}

void ContentChecker::CheckSkillRecords() {
  for (std::size_t i = 0; i < data_.Skills.size(); ++i) {
    const SkillData& skill = data_.Skills[i];
    const std::string label = ContentSet::Label(skill.Name, i);
    const auto file = ContentFileId::SkillData;
    if (!InRange(static_cast<int>(skill.Type), 0, 5)) {
      Problem(file, label, "Type",
              std::to_string(static_cast<int>(skill.Type)) + " is not a skill family (0-5)");
    }
    if (!InRange(static_cast<int>(skill.YinYang), 0, 2)) {
      Problem(file, label, "YinYang", "not 0, 1 or 2");
    }
    for (std::size_t e = 0; e < skill.Effects.size(); ++e) {
      const SkillEffectData& effect = skill.Effects[e];
      const std::string at = At("Effects", e);
      if (!InRange(static_cast<int>(effect.SkillObject), 0, 4)) {
        Problem(file, label, at + ".SkillObject", "not a target kind (0-4)");
      }
      if (!InRange(effect.Kind, 0, 2)) Problem(file, label, at + ".Kind", "not 0, 1 or 2");
      if (effect.Kind == 1 && effect.DemageType != "生命" && effect.DemageType != "内力") {
        Problem(file, label, at + ".DemageType",
                "a recovery needs \"生命\" or \"内力\", found " + Quoted(effect.DemageType));
      }
      for (std::size_t s = 0; s < effect.AddStates.size(); ++s) {
        const AddState& state = effect.AddStates[s];
        const auto& states = vocabulary::BattleStates();
        const std::string where = At(at + ".AddStates", s);
        if (std::find(states.begin(), states.end(), state.Name) == states.end()) {
          Problem(file, label, where + ".Name", Quoted(state.Name) + " is not a battle state");
        }
        if (state.Rate < 0 || state.Rate > 1) Problem(file, label, where + ".Rate", "outside 0-1");
      }
    }
  }
  for (std::size_t i = 0; i < data_.GongFas.size(); ++i) {
    const GongFaData& art = data_.GongFas[i];
    const std::string label = ContentSet::Label(art.Name, i);
    const auto file = ContentFileId::GongFaData;
    if (!InRange(static_cast<int>(art.Type), 0, 2)) Problem(file, label, "Type", "not 0, 1 or 2");
    for (std::size_t b = 0; b < art.Battle.size(); ++b) {
      const GongFaBattleEffect& effect = art.Battle[b];
      const std::string at = At("Battle", b);
      const auto& states = vocabulary::BattleStates();
      if (std::find(states.begin(), states.end(), effect.Name) == states.end()) {
        Problem(file, label, at + ".Name", Quoted(effect.Name) + " is not a battle state");
      }
      if (!InRange(static_cast<int>(effect.TargetType), 0, 4)) {
        Problem(file, label, at + ".TargetType", "not a target kind (0-4)");
      }
      if (!InRange(effect.EffectTime, 0, 1)) {
        Problem(
            file, label, at + ".EffectTime",
            std::to_string(effect.EffectTime) + ": only 0 (battle start) and 1 (turn start) act");
      }
    }
    for (std::size_t a = 0; a < art.Add.size(); ++a) {
      const auto& names = vocabulary::GongFaProperties();
      if (std::find(names.begin(), names.end(), art.Add[a].From) == names.end()) {
        Problem(file, label, At("Add", a) + ".From",
                "unknown property " + Quoted(art.Add[a].From) +
                    "; the game would raise life instead (agility is \"敏捷\" here)");
      }
    }
    for (std::size_t s = 0; s < art.Specials.size(); ++s) {
      const StringToString& special = art.Specials[s];
      const std::string at = At("Specials", s);
      if (special.Key != "学会技能" && special.Key != "学会技能等级") {
        Problem(file, label, at + ".Key", "unknown key " + Quoted(special.Key));
      } else if (special.Key == "学会技能等级") {
        char* end = nullptr;
        std::strtol(special.Value.c_str(), &end, 10);
        if (special.Value.empty() || *end != '\0') {
          Problem(file, label, at + ".Value", "a level needs a whole number");
        }
      }
    }
  }
}

void ContentChecker::CheckMissionRecords() {
  const auto file = ContentFileId::MissionData;
  const nlohmann::ordered_json& raw = RawArray(content_.File(file));
  std::map<int, std::size_t> ids;
  for (std::size_t i = 0; i < data_.Missions.size(); ++i) {
    const Mission& mission = data_.Missions[i];
    const std::string label = ContentSet::Label(mission.Name, i);
    if (raw.size() == data_.Missions.size() && ContentSet::Member(raw[i], "Id") == nullptr) {
      Problem(file, label, "Id", "the required member is missing");
    }
    if (auto [at, fresh] = ids.emplace(mission.Id, i); !fresh) {
      Problem(file, label, "Id",
              "duplicate id " + std::to_string(mission.Id) + " (also #" +
                  std::to_string(at->second) + ")");
    }
    if (!InRange(static_cast<int>(mission.MissionType), 0, 3)) {
      Problem(file, label, "MissionType", "not a mission type (0-3)");
    }
    if (mission.Targets.empty()) {
      Problem(file, label, "Targets", "a mission needs at least one step target");
    }
    for (std::size_t t = 0; t < mission.Talks.size(); ++t) {
      const MissionTalk& talk = mission.Talks[t];
      const std::string at = At("Talks", t);
      if (talk.Name.empty()) Problem(file, label, at + ".Name", "no person, object or scene");
      if (talk.Step < -1 || talk.Step >= static_cast<int>(mission.Targets.size())) {
        Problem(file, label, at + ".Step",
                std::to_string(talk.Step) + " is no step of the mission (-1 offers it)");
      }
    }
    for (std::size_t q = 0; q < mission.Rewards.Equipments.size(); ++q) {
      const int quality = mission.Rewards.Equipments[q].Value;
      if (!InRange(quality, 0, 6)) {
        Problem(file, label, At("Rewards.Equipments", q) + ".Value",
                std::to_string(quality) + " is not a quality (0-6)");
      }
    }
  }
}

void ContentChecker::CheckShopAndRecipeRecords() {
  for (std::size_t i = 0; i < data_.Trades.size(); ++i) {
    const TradeData& trade = data_.Trades[i];
    const std::string label = ContentSet::Label(trade.Name, i);
    const auto file = ContentFileId::TradeData;
    if (trade.Multi <= 0) Problem(file, label, "Multi", "a price multiplier must be above 0");
    for (std::size_t s = 0; s < trade.Slots.size(); ++s) {
      const TradeSlotData& slot = trade.Slots[s];
      const std::string at = At("Slots", s);
      if (slot.Name.empty()) Problem(file, label, at + ".Name", "no goods named");
      if (!InRange(slot.Type, 0, 1))
        Problem(file, label, at + ".Type", "not 0 (item) or 1 (equipment)");
      if (!InRange(slot.PriceType, 0, 2)) {
        Problem(file, label, at + ".PriceType", "not 0 (money), 1 (fame) or 2 (item)");
      }
      if (slot.Price < -1) Problem(file, label, at + ".Price", "below -1");
      if (slot.MaxNum < 0 || slot.Num < 0) Problem(file, label, at + ".MaxNum", "a stock below 0");
      if (!InRange(slot.MinQuality, 0, 6) || !InRange(slot.MaxQuality, 0, 6)) {
        Problem(file, label, at + ".MinQuality", "qualities must lie in 0-6");
      } else if (slot.MinQuality > slot.MaxQuality) {
        Problem(file, label, at + ".MaxQuality", "below MinQuality");
      }
    }
  }
  for (std::size_t i = 0; i < data_.Schedules.size(); ++i) {
    const ScheduleData& schedule = data_.Schedules[i];
    const std::string label = ContentSet::Label(schedule.Name, i);
    if (!InRange(static_cast<int>(schedule.Type), 0, 3)) {
      Problem(ContentFileId::ScheduleData, label, "Type", "not a schedule type (0-3)");
    }
    if (!InRange(static_cast<int>(schedule.Quality), 0, 6)) {
      Problem(ContentFileId::ScheduleData, label, "Quality", "not a quality (0-6)");
    }
    for (std::size_t l = 0; l < schedule.Limit.size(); ++l) {
      const StringToString& limit = schedule.Limit[l];
      const std::string at = At("Limit", l);
      if (limit.Key != "等级") {
        Problem(ContentFileId::ScheduleData, label, at + ".Key",
                "only \"等级\" is evaluated, found " + Quoted(limit.Key));
        continue;
      }
      char* end = nullptr;
      std::strtol(limit.Value.c_str(), &end, 10);
      if (limit.Value.empty() || *end != '\0') {
        Problem(ContentFileId::ScheduleData, label, at + ".Value", "a level needs a whole number");
      }
    }
  }
  auto recipes = [this](ContentFileId file, const std::vector<MixData>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const MixData& recipe = list[i];
      const std::string label = ContentSet::Label(recipe.Name, i);
      const int low = static_cast<int>(recipe.MinQuality);
      const int high = static_cast<int>(recipe.MaxQuality);
      if (!InRange(low, 0, 6) || !InRange(high, 0, 6)) {
        Problem(file, label, "MinQuality", "qualities must lie in 0-6");
      } else if (low > high) {
        Problem(file, label, "MaxQuality", "below MinQuality");
      }
      if (recipe.Data.empty()) Problem(file, label, "Data", "a recipe needs materials");
      for (std::size_t m = 0; m < recipe.Data.size(); ++m) {
        if (recipe.Data[m].Value <= 0) {
          Problem(file, label, At("Data", m) + ".Value", "a count must be above 0");
        }
      }
    }
  };
  recipes(ContentFileId::Cook, content_.Cooks);
  recipes(ContentFileId::Medicine, content_.Medicines);
  recipes(ContentFileId::Make, content_.Makes);
}

void ContentChecker::CheckRawKeyOrder() {
  // Current values go through setters clamped by the maxima, in document order: a current value
  // before its maximum is cut to the maximum the record had so far.
  auto check = [this](ContentFileId file, const std::string& label, const std::string& prefix,
                      const nlohmann::ordered_json& person) {
    if (!person.is_object()) return;
    static const std::pair<const char*, const char*> kPairs[] = {
        {"Hp", "MaxHp"}, {"Mp", "MaxMp"}, {"Tp", "MaxTp"}};
    for (const auto& [current, maximum] : kPairs) {
      std::size_t index = 0, currentAt = 0, maximumAt = 0;
      bool hasCurrent = false, hasMaximum = false;
      for (auto it = person.begin(); it != person.end(); ++it, ++index) {
        if (!hasCurrent && ContentSet::SameKey(it.key(), current)) {
          hasCurrent = true;
          currentAt = index;
        }
        if (!hasMaximum && ContentSet::SameKey(it.key(), maximum)) {
          hasMaximum = true;
          maximumAt = index;
        }
      }
      if (hasCurrent && hasMaximum && currentAt < maximumAt) {
        Problem(file, label, prefix + current,
                std::string("written before ") + maximum + "; write the maximum first");
      }
    }
  };
  const nlohmann::ordered_json& people = RawArray(content_.File(ContentFileId::NpcData));
  for (std::size_t i = 0; i < people.size(); ++i) {
    const std::string name = ContentSet::RawName(people[i]);
    check(ContentFileId::NpcData, ContentSet::Label(name, i), "", people[i]);
  }
  const nlohmann::ordered_json& companions = RawArray(content_.File(ContentFileId::CompanionData));
  for (std::size_t i = 0; i < companions.size(); ++i) {
    const nlohmann::ordered_json* npc = ContentSet::Member(companions[i], "Npc");
    if (npc == nullptr) continue;
    const std::string name = ContentSet::RawName(*npc);
    check(ContentFileId::CompanionData, ContentSet::Label(name, i), "Npc.", *npc);
  }
}

CheckReport CheckContentFolder(const std::filesystem::path& folder, unsigned groups) {
  CheckReport report;
  ContentSet content = ContentSet::Load(folder, report);
  ContentChecker checker(content, report);
  checker.Run(groups);
  return report;
}

}  // namespace tolvarin
