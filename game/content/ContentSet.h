#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/activities/MixData.h"
#include "game/content/CheckReport.h"
#include "game/session/InternalData.h"

namespace tolvarin {

// The data files of a content folder, in the order the game reads them.
enum class ContentFileId : int {
  InternalData,
  EquipData,
  SkillData,
  GongFaData,
  MissionData,
  SceneData,
  SceneGridData,
  NormalTalk,
  NpcData,
  SpecialEffectData,
  ScheduleData,
  CompanionData,
  TradeData,
  TitleData,
  Cook,
  Medicine,
  Make,
};
inline constexpr std::size_t kContentFileCount = 17;

// What could not be read of a table. The loader reports each record that failed; the checks
// then treat its name and id as present, and hold back what they would conclude from the whole
// table, so one bad record or file gives one line rather than a line per use of it.
struct Unread {
  bool Whole = false;  // nothing of the table could be read (missing, no JSON, wrong shape)
  std::vector<std::string> Names;
  std::vector<int> Ids;
  bool Unnamed = false;     // a record without a readable name failed
  bool Unnumbered = false;  // a record without a readable id failed

  bool Any() const { return Whole || Unnamed || Unnumbered || !Names.empty() || !Ids.empty(); }
  // Whether a record of that name or id may be among those that failed.
  bool MayHold(const std::string& name) const;
  bool MayHoldId(int id) const;
};

struct ContentFile {
  std::string Resource;  // "NpcData", "Data/Cook"
  std::string FileName;  // as found in the folder, or Resource + ".json" when missing
  bool Present = false;
  bool Read = false;           // the whole file went into its record as the game reads it
  bool Parsed = false;         // the text is JSON within the reader's size and depth limits
  nlohmann::ordered_json Raw;  // the text in document order when parsed
  // The file's records (InternalData: its items; NormalTalk: its people) that failed to read,
  // and for InternalData the other members that failed.
  Unread Failed;
  std::vector<std::string> FailedMembers;
  // Every record read: checks that conclude from the whole table may speak.
  bool Complete() const { return !Failed.Any(); }
};

// Every data file of a content folder read into the game's own records, through the game's
// resource reader and JSON reflection. A file the game would reject is reported and then read
// record by record, so the records that are fine can still be checked.
class ContentSet {
 public:
  static ContentSet Load(const std::filesystem::path& folder, CheckReport& report);

  InternalData Data;  // files after "InternalData" replace its members, as in the game
  std::vector<MixData> Cooks;
  std::vector<MixData> Medicines;
  std::vector<MixData> Makes;

  // Whether a text resource ("Books/水浒传") exists in the folder, tried as the game tries it.
  bool HasText(const std::string& resource) const;
  std::filesystem::path Folder() const { return folder_; }

  const ContentFile& File(ContentFileId id) const { return files_[static_cast<int>(id)]; }
  const std::string& FileName(ContentFileId id) const { return File(id).FileName; }

  // "崔乐 (#12)", or "#12" for a record without a name.
  static std::string Label(const std::string& name, std::size_t index);
  // Keys match member names ignoring ASCII case, as the reader matches them.
  static bool SameKey(std::string_view key, std::string_view name);
  // The member of a raw object whose key matches `key` ignoring ASCII case, as the reader
  // matches keys (the last of several, as the reader keeps the last); null when absent or when
  // `object` is not an object.
  static const nlohmann::ordered_json* Member(const nlohmann::ordered_json& object,
                                              std::string_view key);
  // The name a raw record gives itself (a companion template in its Npc), for records that may
  // not have been read; "" without one.
  static std::string RawName(const nlohmann::ordered_json& record);

 private:
  std::filesystem::path folder_;
  std::array<ContentFile, kContentFileCount> files_;
};

}  // namespace tolvarin
