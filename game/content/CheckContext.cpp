/*
 * Gives the checkers one place to look up content records and to report problems. The constructor
 * indexes the records by name and by id once; the Has and Find methods then answer from these
 * indexes instead of scanning the tables. Has methods also consult the records that failed to load
 * and give an unread one the benefit of the doubt, while Find methods return only what was really
 * loaded. On top of these stand the wider questions, such as whether an item can be obtained, and
 * a walk over a record's type description that finds enum numbers without a name.
 */
#include "game/content/CheckContext.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "game/base/ContentNames.h"
#include "game/content/CheckText.h"

namespace tolvarin {
namespace {

// The index holds positions, not pointers, so a vector must keep its order once it is indexed.
template <class T>
void IndexByName(const std::vector<T>& records,
                 std::unordered_map<std::string, std::size_t>& index) {
  for (std::size_t i = 0; i < records.size(); ++i)
    index.emplace(records[i].Name, i);  // the first record of a name wins, as in the game
}

// As with names, emplace leaves an existing key alone, so the first record with an id is the one
// found later.
template <class T>
void IndexById(const std::vector<T>& records, std::unordered_map<int, std::size_t>& index) {
  for (std::size_t i = 0; i < records.size(); ++i)
    index.emplace(records[i].Id, i);
}

// Builds the dotted field path shown in a problem: "Rewards" and "Items" give "Rewards.Items",
// while an empty path gives just "Items".
std::string Step(const std::string& path, const std::string& member) {
  return path.empty() ? member : path + "." + member;
}

// The items the conversations and flowcharts give the player: AddItem("名字", n) with n > 0.
std::set<std::string> ScriptGifts(const std::filesystem::path& folder) {
  // The count must be plain digits, so a call with a negative number, which takes items away, does
  // not match. Being static, the pattern is compiled once.
  static const std::regex given(R"re(AddItem\s*\(\s*"([^"]+)"\s*,\s*([0-9]+)\s*\))re");
  std::set<std::string> items;
  std::error_code error;
  for (const char* sub : {"Dialogue", "Flowcharts"}) {
    // With the error_code overload a folder that does not exist gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder / sub, error)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream buffer;
      buffer << in.rdbuf();
      const std::string text = buffer.str();
      for (std::sregex_iterator it(text.begin(), text.end(), given), end; it != end; ++it) {
        // Only whether the count is above zero matters, so nine digits are enough and stoll cannot
        // overflow: 12345678901 is read as 123456789. A count of 0 gives nothing and is left out.
        if (std::stoll((*it)[2].str().substr(0, 9)) > 0) items.insert((*it)[1].str());
      }
    }
  }
  return items;
}

}  // namespace

CheckContext::CheckContext(const ContentSet& content, CheckReport& report)
    : content_(content), report_(report) {
  const InternalData& data = content.Data;
  IndexByName(data.Items, items_);
  // Content without a folder has no scripts to scan; the set of gifts then stays empty.
  if (!content.Folder().empty()) scriptGifts_ = ScriptGifts(content.Folder());
  IndexByName(data.Equips, equips_);
  // Suit pieces have no record in the file, so they get the position one past its end: with 40
  // records, 40. HasEquip then knows them while FindEquip returns null. This must follow the
  // indexing of the file's records, so that a record with the same name keeps its own position.
  for (const std::string& piece : names::SuitPieceNames())
    equips_.emplace(piece, data.Equips.size());  // generated after the file's
  IndexByName(data.Skills, skills_);
  IndexByName(data.GongFas, gongFas_);
  IndexByName(data.Npcs, npcs_);
  IndexByName(data.Scenes, scenes_);
  IndexByName(data.SceneGrids, objects_);
  IndexByName(data.Missions, missions_);
  IndexByName(data.Titles, titles_);
  IndexByName(data.Trades, trades_);
  IndexByName(data.SpecialEffects, specials_);
  IndexById(data.Items, itemIds_);
  IndexById(data.Skills, skillIds_);
  IndexById(data.GongFas, gongFaIds_);
  IndexById(data.Npcs, npcIds_);
  IndexById(data.Missions, missionIds_);
  IndexById(data.Titles, titleIds_);
  IndexById(data.SpecialEffects, specialIds_);
  // Collects the names as the scenes write them, without asking whether a person or object record
  // exists for them.
  for (const SceneData& scene : data.Scenes) {
    for (const SceneGridData& entry : scene.Contents) {
      if (entry.Type == SceneGridType::Npc) placedPeople_.insert(entry.Name);
      if (entry.Type == SceneGridType::Object) placedObjects_.insert(entry.Name);
    }
  }
}

void CheckContext::Problem(ContentFileId file, const std::string& record, const std::string& field,
                           const std::string& message) {
  report_.Add(content_.FileName(file), record, field, message);
}

// An empty list counts as complete, since all_of over nothing is true.
bool CheckContext::Complete(std::initializer_list<ContentFileId> files) const {
  return std::all_of(files.begin(), files.end(), [this](ContentFileId f) { return Complete(f); });
}

// True when a record of the file that failed to load may have this name. The Has methods add this
// to their own lookup, so one unreadable record does not make each reference to it look broken.
bool CheckContext::Unread(ContentFileId file, const std::string& name) const {
  return content_.File(file).Failed.MayHold(name);
}

bool CheckContext::UnreadId(ContentFileId file, int id) const {
  return content_.File(file).Failed.MayHoldId(id);
}

// A yes means known or possibly unread, so it does not promise that FindItem returns a record;
// callers still have to test the pointer. The same holds for the other pairs of Has and Find.
bool CheckContext::HasItem(const std::string& name) const {
  return items_.count(name) != 0 || Unread(ContentFileId::InternalData, name);
}
bool CheckContext::HasItemId(int id) const {
  return itemIds_.count(id) != 0 || UnreadId(ContentFileId::InternalData, id);
}
// Also true for the generated suit pieces, which the constructor adds to this index.
bool CheckContext::HasEquip(const std::string& name) const {
  return equips_.count(name) != 0 || Unread(ContentFileId::EquipData, name);
}
bool CheckContext::HasSkill(const std::string& name) const {
  return skills_.count(name) != 0 || Unread(ContentFileId::SkillData, name);
}
bool CheckContext::HasSkillId(int id) const {
  return skillIds_.count(id) != 0 || UnreadId(ContentFileId::SkillData, id);
}
bool CheckContext::HasGongFa(const std::string& name) const {
  return gongFas_.count(name) != 0 || Unread(ContentFileId::GongFaData, name);
}
bool CheckContext::HasGongFaId(int id) const {
  return gongFaIds_.count(id) != 0 || UnreadId(ContentFileId::GongFaData, id);
}
bool CheckContext::HasNpc(const std::string& name) const {
  return npcs_.count(name) != 0 || Unread(ContentFileId::NpcData, name);
}
bool CheckContext::HasScene(const std::string& name) const {
  return scenes_.count(name) != 0 || Unread(ContentFileId::SceneData, name);
}
bool CheckContext::HasObject(const std::string& name) const {
  return objects_.count(name) != 0 || Unread(ContentFileId::SceneGridData, name);
}
bool CheckContext::HasMission(const std::string& name) const {
  return missions_.count(name) != 0 || Unread(ContentFileId::MissionData, name);
}
bool CheckContext::HasMissionId(int id) const {
  return missionIds_.count(id) != 0 || UnreadId(ContentFileId::MissionData, id);
}
bool CheckContext::HasTitle(const std::string& name) const {
  return titles_.count(name) != 0 || Unread(ContentFileId::TitleData, name);
}
bool CheckContext::HasTitleId(int id) const {
  return titleIds_.count(id) != 0 || UnreadId(ContentFileId::TitleData, id);
}
bool CheckContext::HasTrade(const std::string& name) const {
  return trades_.count(name) != 0 || Unread(ContentFileId::TradeData, name);
}
bool CheckContext::HasSpecial(const std::string& name) const {
  return specials_.count(name) != 0 || Unread(ContentFileId::SpecialEffectData, name);
}
bool CheckContext::HasSpecialId(int id) const {
  return specialIds_.count(id) != 0 || UnreadId(ContentFileId::SpecialEffectData, id);
}

// Null when no loaded record has the name, even if an unread one might. The pointer leads into the
// content's own vector and is not the caller's to free.
const ItemBase* CheckContext::FindItem(const std::string& name) const {
  auto it = items_.find(name);
  return it == items_.end() ? nullptr : &Data().Items[it->second];
}

// The position is compared with the vector's size before it is used, because suit pieces are
// indexed past the end.
const EquipmentBase* CheckContext::FindEquip(const std::string& name) const {
  auto it = equips_.find(name);
  return it == equips_.end() || it->second >= Data().Equips.size() ? nullptr
                                                                   : &Data().Equips[it->second];
}

const NpcData* CheckContext::FindNpc(const std::string& name) const {
  auto it = npcs_.find(name);
  return it == npcs_.end() ? nullptr : &Data().Npcs[it->second];
}

const SceneObjectData* CheckContext::FindObject(const std::string& name) const {
  auto it = objects_.find(name);
  return it == objects_.end() ? nullptr : &Data().SceneGrids[it->second];
}

const Mission* CheckContext::FindMission(const std::string& name) const {
  auto it = missions_.find(name);
  return it == missions_.end() ? nullptr : &Data().Missions[it->second];
}

const SkillData* CheckContext::FindSkillId(int id) const {
  auto it = skillIds_.find(id);
  return it == skillIds_.end() ? nullptr : &Data().Skills[it->second];
}

// An unknown name comes back unchanged, so a problem can be labelled even when its record is
// absent.
std::string CheckContext::ItemLabel(const std::string& name) const {
  auto it = items_.find(name);
  return it == items_.end() ? name : ContentSet::Label(name, it->second);
}

std::string CheckContext::NpcLabel(const std::string& name) const {
  auto it = npcs_.find(name);
  return it == npcs_.end() ? name : ContentSet::Label(name, it->second);
}

std::string CheckContext::MissionLabel(const std::string& name) const {
  auto it = missions_.find(name);
  return it == missions_.end() ? name : ContentSet::Label(name, it->second);
}

// A loaded record decides by its own flag. Without one the answer is yes if the name may belong to
// an unread person, and no otherwise.
bool CheckContext::IsEnemyName(const std::string& name) const {
  const NpcData* npc = FindNpc(name);
  return npc != nullptr ? npc->IsEnemy : Unread(ContentFileId::NpcData, name);
}

// Works in two passes, because a scene may stand in the list before the one that shows it: first
// the names of all shown locations are gathered, then the people of the scenes with those names. A
// scene that no shown location entry names adds nobody.
std::vector<std::string> CheckContext::VisibleSceneNpcs() const {
  std::set<std::string> shownChildren;
  for (const SceneData& scene : Data().Scenes) {
    for (const SceneGridData& entry : scene.Contents) {
      if (entry.Type == SceneGridType::Location && entry.Show) shownChildren.insert(entry.Name);
    }
  }
  std::vector<std::string> people;
  for (const SceneData& scene : Data().Scenes) {
    if (shownChildren.count(scene.Name) == 0) continue;
    for (const SceneGridData& entry : scene.Contents) {
      // Keeps each name once, in the order first met; a name that may belong to an unread person
      // is kept too.
      if (entry.Type == SceneGridType::Npc && HasNpc(entry.Name) &&
          std::find(people.begin(), people.end(), entry.Name) == people.end()) {
        people.push_back(entry.Name);
      }
    }
  }
  return people;
}

// Tries the sources one after another and stops at the first that yields the item. Doubt counts as
// obtainable, so a false means that the tables were read whole and none of the sources below has
// it.
bool CheckContext::IsObtainable(const std::string& item) const {
  const ItemBase* found = FindItem(item);
  // This comes first because the steps below read `found`. An item with no record is accepted only
  // if it may be an unread one.
  if (found == nullptr) return Unread(ContentFileId::InternalData, item);
  // Having the effect is enough; its value is not looked at.
  if (found->GetEffect(std::string(names::kBattleMaterialEffect)) != nullptr) return true;
  // A proof drops from the enemy it names.
  if (const StringToString* proof = found->GetEffect("战斗证明");
      proof != nullptr && IsEnemyName(proof->Value)) {
    return true;
  }
  if (names::Contains(names::kHerbsA, item) || names::Contains(names::kHerbsB, item) ||
      names::Contains(names::kFishA, item) || names::Contains(names::kFishB, item)) {
    return true;
  }
  // The game itself hands out some items by name: at the start, as level gifts, from fishing and
  // battles, in the fixed shop, for bounties and redeem codes.
  for (const names::Required& given : names::kRequiredItems) {
    // Entries listed for these two reasons do not count as a source, though the item is named
    // there.
    if (given.What == item && given.Why != "casino stake" && given.Why != "skill special")
      return true;
  }
  // Where an item may come from is known only when those tables were read whole.
  if (!Complete({ContentFileId::TradeData, ContentFileId::MissionData, ContentFileId::Cook,
                 ContentFileId::Medicine, ContentFileId::InternalData, ContentFileId::NpcData})) {
    return true;
  }
  // The tables are known to be whole from here on, so a miss in them is a real one. A slot counts
  // whatever level it opens at.
  for (const TradeData& trade : Data().Trades) {
    for (const TradeSlotData& slot : trade.Slots) {
      // The type must be tested as well as the name, since slots of type 1 are matched against
      // equipment and could share a name with an item.
      if (slot.Type == 0 && slot.Name == item) return true;
    }
  }
  for (const Mission& mission : Data().Missions) {
    for (const StringToInt& reward : mission.Rewards.Items) {
      if (reward.Key == item) return true;
    }
  }
  if (scriptGifts_.count(item) != 0) return true;
  for (const auto* recipes : {&content_.Cooks, &content_.Medicines}) {
    for (const MixData& recipe : *recipes) {
      // The product's name is what follows the first nine bytes, so a name of 15 bytes leaves 6 to
      // compare. The size test keeps substr from throwing on a name shorter than nine.
      if (recipe.Name.size() > 9 && recipe.Name.substr(9) == item) return true;
    }
  }
  // Looks one step back only: the item that gives this one is not itself checked for being
  // obtainable.
  for (const ItemBase& other : Data().Items) {
    for (const StringToString& effect : other.Effect) {
      if (effect.Key == "增加物品" && effect.Value == item) return true;
    }
  }
  for (const NpcData& npc : Data().Npcs) {
    for (const ItemSlot& slot : npc.Backpack.ItemSlots) {
      // Backpack slots are compared by id, unlike the sources above, which go by name.
      if (slot.Id == found->Id) return true;
    }
  }
  return false;
}

void CheckContext::ReportUnnamed(ContentFileId file, const std::string& record,
                                 const std::string& field, const engine::json::EnumInfo& named,
                                 std::int64_t number) {
  if (named.Find(number) != nullptr) return;
  Problem(file, record, field,
          std::to_string(number) + " is not " + std::string(named.Noun) + " (" +
              named.NumberList() + ")");
}

// Walks a value along its type description and reports each enum number without a name. Records,
// arrays and maps call this again for their parts, with `field` growing into the full path, so the
// problem points at the exact place inside a nested record.
void CheckContext::CheckNamedValues(ContentFileId file, const std::string& record,
                                    const std::string& field, const engine::json::TypeInfo& type,
                                    const void* value) {
  using engine::json::Kind;
  void* at = const_cast<void*>(value);  // only read through
  switch (type.GetKind()) {
    case Kind::Enum: {
      const engine::json::EnumInfo* named = type.Enum();
      const nlohmann::json number = type.ToJson(value);
      // An enum without a table of names, or one not written as an integer, gives nothing to
      // compare and is passed over.
      if (named == nullptr || !number.is_number_integer()) return;
      ReportUnnamed(file, record, field, *named, number.get<std::int64_t>());
      return;
    }
    case Kind::Record:
      for (const engine::json::MemberInfo& member : type.Record()->Members()) {
        if (member.IsProperty) {
          // Properties hand out copies; only plain values can be looked at.
          if (member.Type->GetKind() != Kind::Enum) continue;
          const nlohmann::json copy = member.Get(value);
          const engine::json::EnumInfo* named = member.Type->Enum();
          if (named != nullptr && copy.is_number_integer()) {
            ReportUnnamed(file, record, Step(field, member.Name), *named, copy.get<std::int64_t>());
          }
          continue;
        }
        CheckNamedValues(file, record, Step(field, member.Name), *member.Type, member.Address(at));
      }
      return;
    case Kind::Array: {
      const std::size_t n = type.Size(value);
      for (std::size_t i = 0; i < n; ++i) {
        // An element without an address is skipped rather than followed as null.
        if (const void* element = type.At(at, i)) {
          CheckNamedValues(file, record, check::At(field, i), *type.Element(), element);
        }
      }
      return;
    }
    case Kind::Map:
      // A key joins the path with a dot, just as a member name does.
      for (const std::string& key : type.Keys(value)) {
        if (const void* element = type.FindKey(at, key)) {
          CheckNamedValues(file, record, Step(field, key), *type.Element(), element);
        }
      }
      return;
    // Other kinds hold no enum to look into, which is where the recursion ends.
    default:
      return;
  }
}

}  // namespace tolvarin
