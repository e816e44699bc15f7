/*
 * Turns the text of a save into a GameData, refusing what cannot be played and bounding numbers
 * that are merely too large. ReadSaveFile loads the file and passes its text to ReadSave, which
 * parses into a local record, runs Check on it and then BoundNumbers. The caller's data is
 * replaced after all of that has succeeded, so a failed load leaves it untouched. Check comes
 * before the bounding, so a refusal quotes the number as the save holds it.
 */
#include "game/session/SaveGuard.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/json/Reflect.h"
#include "game/base/TimeData.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/NpcData.h"
#include "game/session/GameData.h"

namespace tolvarin {
namespace {

// The UTF-8 byte order mark, which ReadSave strips before parsing.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Every whole number of a save is brought within these bounds, so the sum of two of them, or of
// one and any amount the game adds in one step, stays inside its type.
constexpr int64_t kIntBound = 1'000'000'000;
constexpr int64_t kInt64Bound = int64_t{1} << 62;
// Stamps (deadlines, restocks, messages) may lie ahead of the clock.
constexpr int kMaxStampDay = 2 * TimeData::MaxDay;

// Joins the JSON path and the reason, as in "$.Time.Hour: hour 24 outside 0..23".
engine::Status Fail(const std::string& where, const std::string& what) {
  return engine::Status::Fail(where + ": " + what);
}

// Both ends of each range are allowed. The caller picks maxDay, because the running clock and the
// stamps have different limits.
engine::Status CheckClock(const TimeData& time, int maxDay, const std::string& where) {
  if (time.Hour < 0 || time.Hour > 23) {
    return Fail(where + ".Hour", "hour " + std::to_string(time.Hour) + " outside 0..23");
  }
  if (time.Day < 0 || time.Day > maxDay) {
    return Fail(where + ".Day",
                "day " + std::to_string(time.Day) + " outside 0.." + std::to_string(maxDay));
  }
  return engine::Status::Ok();
}

// The number of slots is tested before the loop, so the walk is never longer than MaxSlots.
// Equipment slots are limited in number only; item slots must also hold a valid count.
engine::Status CheckPerson(const NpcData& npc, const std::string& where) {
  const auto& items = npc.Backpack.ItemSlots;
  const auto& equips = npc.Backpack.EquipSlots;
  if (items.size() > static_cast<size_t>(SaveGuard::MaxSlots)) {
    return Fail(where + ".Backpack.ItemSlots", std::to_string(items.size()) +
                                                   " item slots, more than " +
                                                   std::to_string(SaveGuard::MaxSlots));
  }
  if (equips.size() > static_cast<size_t>(SaveGuard::MaxSlots)) {
    return Fail(where + ".Backpack.EquipSlots", std::to_string(equips.size()) +
                                                    " equipment slots, more than " +
                                                    std::to_string(SaveGuard::MaxSlots));
  }
  for (size_t i = 0; i < items.size(); ++i) {
    const int num = items[i].Num;
    if (num < SaveGuard::MinSlotCount || num > SaveGuard::MaxSlotCount) {
      // The range is spelled out in the text, so it has to change together with MinSlotCount and
      // MaxSlotCount.
      return Fail(where + ".Backpack.ItemSlots[" + std::to_string(i) + "].Num",
                  "count " + std::to_string(num) + " outside 1..9999");
    }
  }
  return engine::Status::Ok();
}

engine::Status CheckParty(const std::vector<CompanionData>& party) {
  // A party given as null, or a member or its person given as null, reads as creation values:
  // no members, or a nameless person. Neither is something a game of ours writes.
  if (party.empty()) return Fail("$.Companion", "the party is missing or empty");
  if (party.size() > static_cast<size_t>(SaveGuard::MaxPartyMembers)) {
    return Fail("$.Companion", std::to_string(party.size()) + " party members, more than " +
                                   std::to_string(SaveGuard::MaxPartyMembers));
  }
  // Counts over the whole party, the player at index 0 included, and is compared with the limit
  // once every member has been checked.
  int equiped = 0;
  for (size_t i = 0; i < party.size(); ++i) {
    const std::string where = "$.Companion[" + std::to_string(i) + "].Npc";
    if (party[i].Npc.Name.empty()) {
      return Fail(where, i == 0 ? "the player's record is missing" : "a member without a record");
    }
    if (auto status = CheckPerson(party[i].Npc, where); !status) return status;
    if (party[i].IsEquiped) ++equiped;
  }
  if (equiped > CompanionMgr::MaxEquiped) {
    return Fail("$.Companion", std::to_string(equiped) + " in the battle party, more than " +
                                   std::to_string(CompanionMgr::MaxEquiped));
  }
  return engine::Status::Ok();
}

// The game's own clock must lie within MaxDay; bounty, shop and message stamps may reach
// kMaxStampDay, twice as far. The first bad clock ends the check.
engine::Status CheckClocks(const GameData& data) {
  if (auto status = CheckClock(data.Time, TimeData::MaxDay, "$.Time"); !status) return status;
  if (auto status = CheckClock(data.XuanShangTime, kMaxStampDay, "$.XuanShangTime"); !status) {
    return status;
  }
  for (size_t i = 0; i < data.Trades.size(); ++i) {
    const std::string where = "$.Trades[" + std::to_string(i) + "].LastRefresh";
    if (auto status = CheckClock(data.Trades[i].LastRefresh, kMaxStampDay, where); !status) {
      return status;
    }
  }
  for (size_t i = 0; i < data.XuanShangs.size(); ++i) {
    const std::string where = "$.XuanShangs[" + std::to_string(i) + "].EndTime";
    if (auto status = CheckClock(data.XuanShangs[i].EndTime, kMaxStampDay, where); !status) {
      return status;
    }
  }
  for (const auto& [sender, messages] : data.Messages) {
    for (size_t i = 0; i < messages.DataList.size(); ++i) {
      const std::string where =
          "$.Messages." + sender + ".DataList[" + std::to_string(i) + "].Time";
      if (auto status = CheckClock(messages.DataList[i].Time, kMaxStampDay, where); !status) {
        return status;
      }
    }
  }
  return engine::Status::Ok();
}

// ---- bounding the plain numbers ------------------------------------------------------------

// A path built only when a number had to be bounded.
struct PathStep {
  // Each step lives on the stack of the call that made it and points to its caller's step, so a
  // chain is valid only while those calls run. Bounded therefore turns it into text at once.
  const PathStep* Parent;
  std::string_view Key;  // empty for an index
  size_t Index;
};

// The parents are written first, so the steps Companion, index 0, Npc and Level give
// "$.Companion[0].Npc.Level". A null step is the root.
std::string PathText(const PathStep* step) {
  if (step == nullptr) return "$";
  std::string text = PathText(step->Parent);
  if (step->Key.empty()) return text + "[" + std::to_string(step->Index) + "]";
  return text + "." + std::string(step->Key);
}

struct Bounded {
  int Count = 0;
  std::string First;

  void Note(const PathStep* at) {
    // Only the first path is built and kept; later ones just raise the count, so a save with
    // thousands of large numbers still yields one short log line.
    if (Count++ == 0) First = PathText(at);
  }
};

// Compares in 64 bits so that one clamp serves both integer types. With the int bound, -2147483648
// becomes -1000000000; a value already in range is neither written nor counted.
template <class T>
void Bound(T& value, int64_t bound, const PathStep* at, Bounded& out) {
  const auto before = static_cast<int64_t>(value);
  const int64_t after = std::clamp(before, -bound, bound);
  if (after == before) return;
  value = static_cast<T>(after);
  out.Note(at);
}

using engine::json::Kind;

// Lets the walk skip a whole container by its element type, so a long list of strings or floats is
// not visited entry by entry.
bool MayHoldNumbers(const engine::json::TypeInfo& type) {
  switch (type.GetKind()) {
    case Kind::Int:
    case Kind::Int64:
    case Kind::Record:
    case Kind::Array:
    case Kind::Map:
      return true;
    default:
      return false;
  }
}

// Declared ahead because BoundValue and BoundRecord call each other for nested records.
void BoundRecord(const engine::json::RecordInfo& info, void* record, const PathStep* at,
                 Bounded& out);

// Walks a value by its reflected type and edits it in place, so a new int member of a reflected
// record is bounded without any change here. `value` must point to an object of exactly the type
// described, since the casts rely on it.
void BoundValue(const engine::json::TypeInfo& type, void* value, const PathStep* at, Bounded& out) {
  switch (type.GetKind()) {
    case Kind::Int:
      // Two ints at the bound add up to 2000000000, still below the int limit of 2147483647.
      Bound(*static_cast<int*>(value), kIntBound, at, out);
      return;
    case Kind::Int64:
      Bound(*static_cast<int64_t*>(value), kInt64Bound, at, out);
      return;
    case Kind::Record:
      BoundRecord(*type.Record(), value, at, out);
      return;
    case Kind::Array: {
      const engine::json::TypeInfo* element = type.Element();
      if (element == nullptr || !MayHoldNumbers(*element)) return;
      const size_t size = type.Size(value);
      for (size_t i = 0; i < size; ++i) {
        void* item = type.At(value, i);
        // A null entry ends the walk of an array, whereas in a map below it skips just that key.
        if (item == nullptr) return;
        const PathStep step{at, {}, i};
        BoundValue(*element, item, &step, out);
      }
      return;
    }
    case Kind::Map: {
      const engine::json::TypeInfo* element = type.Element();
      if (element == nullptr || !MayHoldNumbers(*element)) return;
      for (const std::string& key : type.Keys(value)) {
        void* item = type.FindKey(value, key);
        if (item == nullptr) continue;
        // The step only views the key, which stays alive for this round of the loop and so for the
        // nested call.
        const PathStep step{at, key, 0};
        BoundValue(*element, item, &step, out);
      }
      return;
    }
    default:
      return;
  }
}

void BoundRecord(const engine::json::RecordInfo& info, void* record, const PathStep* at,
                 Bounded& out) {
  for (const engine::json::MemberInfo& member : info.Members()) {
    if (!MayHoldNumbers(*member.Type)) continue;
    const PathStep step{at, member.Name, 0};
    // A member with an address is bounded in place, nested values included. One without has to go
    // through JSON, and only int properties are handled that way.
    if (void* address = member.Address(record)) {
      BoundValue(*member.Type, address, &step, out);
      continue;
    }
    // A property: through its getter and setter.
    if (member.Type->GetKind() != Kind::Int) continue;
    const nlohmann::json value = member.Get(record);
    if (!value.is_number_integer()) continue;
    int number = value.get<int>();
    const int before = number;
    Bound(number, kIntBound, &step, out);
    // The setter runs only for a changed number, so values in range cause none of its side
    // effects.
    if (number != before) (void)member.Set(record, number);
  }
}

// A level has no lower bound of its own; the sums and products of levels expect 0 or more.
void BoundLevel(NpcData& npc, const PathStep* at, Bounded& out) {
  // Handles what the general walk lets through: a level of -3 is within the integer bound, but is
  // raised to 0 here and counted like any other correction.
  if (npc.GetLevel() >= 0) return;
  npc.SetLevel(0);
  const PathStep step{at, "Level", 0};
  out.Note(&step);
}

// Repairs instead of refusing: it returns no status and logs a single summary. The general walk
// covers the whole record first, then the levels of party members and of the other people are
// raised to 0 where needed, with paths built by hand to match those of the walk.
void BoundNumbers(GameData& data) {
  Bounded out;
  BoundValue(engine::json::TypeOf<GameData>(), &data, nullptr, out);
  const PathStep companions{nullptr, "Companion", 0};
  for (size_t i = 0; i < data.Companion.size(); ++i) {
    const PathStep member{&companions, {}, i};
    const PathStep npc{&member, "Npc", 0};
    BoundLevel(data.Companion[i].Npc, &npc, out);
  }
  const PathStep npcs{nullptr, "Npcs", 0};
  for (size_t i = 0; i < data.Npcs.size(); ++i) {
    const PathStep person{&npcs, {}, i};
    BoundLevel(data.Npcs[i], &person, out);
  }
  if (out.Count > 0) {
    engine::Log::Debug("save: " + std::to_string(out.Count) + " number(s) beyond ±" +
                       std::to_string(kIntBound) + " brought within it, the first at " + out.First);
  }
}

}  // namespace

bool SaveGuard::IsSlotName(std::string_view name) {
  // The match is exact, letter case included.
  return std::find(SlotNames.begin(), SlotNames.end(), name) != SlotNames.end();
}

// Changes nothing and stops at the first problem. The number of people is limited before their
// backpacks are walked, as with the slots in CheckPerson.
engine::Status SaveGuard::Check(const GameData& data) {
  if (auto status = CheckParty(data.Companion); !status) return status;
  if (data.Npcs.size() > static_cast<size_t>(MaxPeople)) {
    return Fail("$.Npcs", std::to_string(data.Npcs.size()) + " people, more than " +
                              std::to_string(MaxPeople));
  }
  for (size_t i = 0; i < data.Npcs.size(); ++i) {
    if (auto status = CheckPerson(data.Npcs[i], "$.Npcs[" + std::to_string(i) + "]"); !status) {
      return status;
    }
  }
  return CheckClocks(data);
}

engine::Status SaveGuard::ReadSave(std::string_view text, GameData& target) {
  // On a text shorter than the mark, substr returns what there is and the comparison fails, so no
  // length test is needed.
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  // Blank text is caught before the parser so that the player gets a plain reason instead of a
  // syntax error.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    return engine::Status::Fail("the save is empty");
  }
  // Needed besides the limit in ReadSaveFile, because text can also be passed in directly.
  if (text.size() > MaxSaveBytes) return engine::Status::Fail("the save is too large");
  GameData read;
  if (auto status = engine::json::Read(text, read); !status) return status;
  if (auto status = Check(read); !status) return status;
  BoundNumbers(read);
  // A shorter list is padded with zeros up to StatisticsSize and keeps its existing entries; a
  // longer one is left as it is, never cut.
  if (read.Statistics.size() < static_cast<size_t>(StatisticsSize)) {
    read.Statistics.resize(StatisticsSize, 0.0f);
  }
  target = std::move(read);
  return engine::Status::Ok();
}

// `text` and `target` are both set on success only, so they always belong to the same save.
engine::Status SaveGuard::ReadSaveFile(const std::string& path, std::string& text,
                                       GameData& target) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  // With an error code file_size does not throw; a path that is absent or is no regular file can
  // end here. The size means nothing until `ec` has been tested.
  if (ec) return engine::Status::Fail(path + ": cannot be read");
  if (size > MaxSaveBytes) return engine::Status::Fail(path + ": larger than 16 MiB");
  std::string read;
  // The file may have grown since its size was taken, so the limit is passed to the read as well.
  if (auto status = engine::Files::ReadText(path, read, MaxSaveBytes); !status) return status;
  if (auto status = ReadSave(read, target); !status) {
    // Puts the file in front of the inner reason, so the message leads from file to JSON path to
    // value.
    return engine::Status::Fail(path + ": " + status.Error());
  }
  text = std::move(read);
  return engine::Status::Ok();
}

}  // namespace tolvarin
