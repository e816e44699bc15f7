/*
 * Reads a content folder into typed data and keeps, for each file, its raw document and a note of
 * what could not be read. A file is opened and parsed, then read whole into its type; if that
 * fails on well-formed JSON, it is read again piece by piece, so that good records survive and bad
 * ones are reported singly. The notes in Unread let later checks tell a missing record from an
 * unreadable one. ContentSet::Load drives all this and points the engine's content folder at the
 * chosen one meanwhile.
 */
#include "game/content/ContentSet.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/io/Resources.h"
#include "engine/json/Parse.h"
#include "engine/json/Reflect.h"

namespace tolvarin {
namespace {

using Json = nlohmann::ordered_json;

// Load indexes its files by the value of ContentFileId, so this list must keep the order of that
// enumeration.
constexpr const char* kResources[kContentFileCount] = {
    "InternalData",  "EquipData",     "SkillData",  "GongFaData", "MissionData",
    "SceneData",     "SceneGridData", "NormalTalk", "NpcData",    "SpecialEffectData",
    "ScheduleData",  "CompanionData", "TradeData",  "TitleData",  "Data/Cook",
    "Data/Medicine", "Data/Make"};

// Folds only the letters A to Z, by adding 32 ('A' is 65, 'a' is 97). Other bytes, such as those
// of Chinese names in UTF-8, must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// What a raw record that failed to read still tells: its name and id, for the checks that must
// not report it missing.
void NoteUnread(Unread& unread, const Json& record) {
  // A lost record without a name could be anyone, so Unnamed makes MayHold answer true for every
  // name.
  const std::string name = ContentSet::RawName(record);
  if (name.empty()) {
    unread.Unnamed = true;
  } else {
    unread.Names.push_back(name);
  }
  const Json* id = ContentSet::Member(record, "Id");
  // Taken as 64 bits so that the range can be tested before narrowing. INT64_MIN stands for no
  // usable id and falls outside the range, as 3000000000 does; both end in Unnumbered.
  const std::int64_t number =
      id != nullptr && id->is_number_integer() ? id->get<std::int64_t>() : INT64_MIN;
  if (number >= INT32_MIN && number <= INT32_MAX) {
    unread.Ids.push_back(static_cast<int>(number));
  } else {
    unread.Unnumbered = true;
  }
}

// "$.Contents[0].Type: expected ..." -> field "Contents[0].Type" and the message.
void SplitReadError(const std::string& error, std::string& field, std::string& message) {
  const std::size_t colon = error.find(": ");
  if (error.empty() || error[0] != '$' || colon == std::string::npos) {
    field.clear();
    message = error;
    return;
  }
  // An error at the root, "$: expected ...", has its colon at 1, so the length is 0 and the field
  // stays empty.
  field = error.substr(1, colon - 1);
  if (!field.empty() && field[0] == '.') field.erase(0, 1);
  message = error.substr(colon + 2);
}

// The steps of loading one file, in order: Open, ReadWhole and, after a failure, SalvageArray or
// ReportWhole, which rely on the error kept by ReadWhole or SetError. It holds references, so the
// file and the report must outlive it.
class Loader {
 public:
  Loader(ContentFile& file, CheckReport& report) : file_(file), report_(report) {}

  // Reads the file's text and its document-order form; false when there is nothing to read.
  bool Open(std::string& text) {
    auto found = engine::Resources::FindFile(file_.Resource, engine::Resources::TextExtensions());
    if (!found) {
      report_.Add(file_.FileName, "", "", "the file is missing");
      file_.Failed.Whole = true;
      return false;
    }
    std::error_code ec;
    // Replaces the default name from Load with the path really found, so that reports show the
    // true extension.
    file_.FileName =
        std::filesystem::relative(*found, engine::Resources::ContentFolder(), ec).generic_string();
    // Without a usable relative path the bare file name still identifies the file.
    if (ec || file_.FileName.empty()) file_.FileName = found->filename().string();
    file_.Present = true;
    if (auto status = engine::Resources::ReadText(file_.Resource, text); !status) {
      report_.Add(file_.FileName, "", "", status.Error());
      file_.Failed.Whole = true;
      return false;
    }
    // The game's own parse: its size and depth limits, and linear in the size of an object
    // (a plain ordered parse looks every key up before adding it).
    file_.Parsed = engine::json::detail::ParseOrdered(text, file_.Raw, {}).IsOk();
    // Whatever a failed parse left in Raw is dropped. Open still returns true, so that ReadWhole
    // can report the syntax error with its message.
    if (!file_.Parsed) {
      file_.Raw = Json();
      file_.Failed.Whole = true;
    }
    return true;
  }

  // A whole-file read, as the game does it.
  template <class T>
  bool ReadWhole(const std::string& text, T& target) {
    engine::Status status = engine::json::Read(text, target);
    file_.Read = status.IsOk();
    // Only a syntax error is reported here. An error of shape waits in lastError_, since the
    // piecewise read can place it better.
    if (!status && !file_.Parsed) {
      report_.Add(file_.FileName, "", "", "not valid JSON: " + status.Error());
    }
    lastError_ = status.IsOk() ? "" : status.Error();
    return status.IsOk();
  }

  // After a failed whole read of an array file: every element on its own.
  template <class T>
  void SalvageArray(const Json& raw, std::vector<T>& target, const std::string& member = "") {
    if (!raw.is_array()) {
      ReportWhole(member);
      file_.Failed.Whole = true;
      return;
    }
    // The failed whole read may have filled part of the vector, and those elements would otherwise
    // appear twice.
    target.clear();
    // Labels use the raw position while the target closes up: if element 1 of 3 fails, the target
    // holds two elements and the report says #1.
    for (std::size_t i = 0; i < raw.size(); ++i) {
      T element{};
      engine::Status status = engine::json::Read(raw[i].dump(), element);
      if (status) {
        target.push_back(std::move(element));
        continue;
      }
      NoteUnread(file_.Failed, raw[i]);
      std::string field, message;
      SplitReadError(status.Error(), field, message);
      std::string prefix = member.empty() ? "" : member + "[" + std::to_string(i) + "]";
      if (!prefix.empty() && !field.empty()) prefix += ".";
      report_.Add(file_.FileName, ContentSet::Label(ContentSet::RawName(raw[i]), i), prefix + field,
                  message);
    }
  }

  void ReportWhole(const std::string& member) {
    std::string field, message;
    SplitReadError(lastError_, field, message);
    // A path given by the error itself is kept; the member name is only the fallback.
    if (!member.empty() && field.empty()) field = member;
    report_.Add(file_.FileName, "", field, message);
  }

  void SetError(std::string error) { lastError_ = std::move(error); }

 private:
  ContentFile& file_;
  CheckReport& report_;
  std::string lastError_;
};

template <class T>
void LoadArrayFile(ContentFile& file, std::vector<T>& target, CheckReport& report) {
  Loader loader(file, report);
  std::string text;
  if (!loader.Open(text)) return;
  // Without a parsed document there is nothing to salvage, and ReadWhole has already reported why.
  if (loader.ReadWhole(text, target) || !file.Parsed) return;
  loader.SalvageArray(file.Raw, target);
}

void LoadInternalData(ContentFile& file, InternalData& data, CheckReport& report) {
  Loader loader(file, report);
  std::string text;
  if (!loader.Open(text)) return;
  if (loader.ReadWhole(text, data) || !file.Parsed) return;
  if (!file.Raw.is_object()) {
    loader.ReportWhole("");
    file.Failed.Whole = true;
    return;
  }
  // Member by member, and the catalogue item by item.
  for (const auto& [key, value] : file.Raw.items()) {
    // Each member is wrapped in an object of its own and read into a copy. The copy replaces
    // `data` only on success, so a member that fails halfway leaves no trace and the good ones
    // before it are kept.
    Json one = Json::object();
    one[key] = value;
    InternalData scratch = data;
    engine::Status status = engine::json::Read(one.dump(), scratch);
    if (status) {
      data = std::move(scratch);
    } else if (SameIgnoringCase(key, "Items")) {
      // The key is passed in the file's own spelling, so that reported paths match the text.
      loader.SalvageArray(value, data.Items, key);
    } else {
      loader.SetError(status.Error());
      loader.ReportWhole(key);
      file.FailedMembers.push_back(key);
    }
  }
}

void LoadNormalTalk(ContentFile& file, InternalData& data, CheckReport& report) {
  Loader loader(file, report);
  std::string text;
  if (!loader.Open(text)) return;
  if (loader.ReadWhole(text, data.NormalTalk) || !file.Parsed) return;
  if (!file.Raw.is_object()) {
    loader.ReportWhole("");
    file.Failed.Whole = true;
    return;
  }
  // Person by person: the good ones are kept, each bad one is reported once.
  data.NormalTalk.Clear();
  for (const auto& [key, value] : file.Raw.items()) {
    std::vector<std::string> lines;
    engine::Status status = engine::json::Read(value.dump(), lines);
    if (status) {
      data.NormalTalk.Set(key, std::move(lines));
      continue;
    }
    // The key is the person's name, so the loss can always be noted by name and Unnamed is not
    // needed.
    file.Failed.Names.push_back(key);
    std::string field, message;
    SplitReadError(status.Error(), field, message);
    report.Add(file.FileName, key, field, message);
  }
}

}  // namespace

bool ContentSet::SameKey(std::string_view key, std::string_view name) {
  return SameIgnoringCase(key, name);
}

// Positions count from 0: "Rope" at index 3 gives "Rope (#3)", and an empty name gives "#3".
std::string ContentSet::Label(const std::string& name, std::size_t index) {
  std::string at = "#" + std::to_string(index);
  return name.empty() ? at : name + " (" + at + ")";
}

// True means that the name cannot be ruled out among the unread records, not that it was seen
// there.
bool Unread::MayHold(const std::string& name) const {
  return Whole || Unnamed || std::find(Names.begin(), Names.end(), name) != Names.end();
}

bool Unread::MayHoldId(int id) const {
  return Whole || Unnumbered || std::find(Ids.begin(), Ids.end(), id) != Ids.end();
}

// Of several keys that differ only in case the last one wins, so the loop does not stop early. The
// result points into `object` and is valid only as long as that is.
const nlohmann::ordered_json* ContentSet::Member(const nlohmann::ordered_json& object,
                                                 std::string_view key) {
  if (!object.is_object()) return nullptr;
  const nlohmann::ordered_json* found = nullptr;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (SameIgnoringCase(it.key(), key)) found = &it.value();
  }
  return found;
}

std::string ContentSet::RawName(const nlohmann::ordered_json& record) {
  const nlohmann::ordered_json* name = Member(record, "Name");
  if (name == nullptr) {
    // A companion template names itself in its person.
    if (const nlohmann::ordered_json* npc = Member(record, "Npc")) name = Member(*npc, "Name");
  }
  // A name that is not a string counts as no name, so callers need to handle only the empty
  // string.
  return name != nullptr && name->is_string() ? name->get<std::string>() : std::string();
}

bool ContentSet::HasText(const std::string& resource) const {
  if (!engine::Resources::IsSafeResourcePath(resource)) return false;
  for (const std::string& extension : engine::Resources::TextExtensions()) {
    std::error_code ec;
    // Looks in the set's own folder, because Load has put the engine's folder back by now. With
    // the error code, a failed lookup counts as not found and does not throw.
    if (std::filesystem::is_regular_file(folder_ / (resource + extension), ec)) return true;
  }
  return false;
}

ContentSet ContentSet::Load(const std::filesystem::path& folder, CheckReport& report) {
  ContentSet set;
  set.folder_ = folder;
  // The loaders find files through this engine setting, so the old folder is remembered here and
  // restored after the last file.
  const std::filesystem::path previous = engine::Resources::ContentFolder();
  engine::Resources::SetContentFolder(folder);
  for (std::size_t i = 0; i < kContentFileCount; ++i) {
    // Must be set before any loader runs: Open searches by Resource, and a missing file is
    // reported under this default name.
    set.files_[i].Resource = kResources[i];
    set.files_[i].FileName = std::string(kResources[i]) + ".json";
  }
  auto file = [&set](ContentFileId id) -> ContentFile& { return set.files_[static_cast<int>(id)]; };
  InternalData& d = set.Data;
  // Runs while the other tables in `d` are still empty, which keeps the copies made for each
  // member small.
  LoadInternalData(file(ContentFileId::InternalData), d, report);
  LoadArrayFile(file(ContentFileId::EquipData), d.Equips, report);
  LoadArrayFile(file(ContentFileId::SkillData), d.Skills, report);
  LoadArrayFile(file(ContentFileId::GongFaData), d.GongFas, report);
  LoadArrayFile(file(ContentFileId::MissionData), d.Missions, report);
  LoadArrayFile(file(ContentFileId::SceneData), d.Scenes, report);
  LoadArrayFile(file(ContentFileId::SceneGridData), d.SceneGrids, report);
  LoadNormalTalk(file(ContentFileId::NormalTalk), d, report);
  LoadArrayFile(file(ContentFileId::NpcData), d.Npcs, report);
  LoadArrayFile(file(ContentFileId::SpecialEffectData), d.SpecialEffects, report);
  LoadArrayFile(file(ContentFileId::ScheduleData), d.Schedules, report);
  LoadArrayFile(file(ContentFileId::CompanionData), d.Companions, report);
  LoadArrayFile(file(ContentFileId::TradeData), d.Trades, report);
  LoadArrayFile(file(ContentFileId::TitleData), d.Titles, report);
  // These three lists belong to the set itself, not to InternalData.
  LoadArrayFile(file(ContentFileId::Cook), set.Cooks, report);
  LoadArrayFile(file(ContentFileId::Medicine), set.Medicines, report);
  LoadArrayFile(file(ContentFileId::Make), set.Makes, report);
  engine::Resources::SetContentFolder(previous);
  return set;
}

}  // namespace tolvarin
