/*
 * Ties each content file's name to a function that reads text into the matching C++ type and
 * checks that the result survives being written. One template supplies these functions,
 * instantiated per type, and a constant table holds pointers to them. The fuzz target calls
 * through the table, while the seed writer uses only the names and row positions.
 */
#include "tests/fuzz/ContentRecords.h"

#include <string>

#include "engine/json/Reflect.h"
#include "game/activities/MixData.h"
#include "game/session/InternalData.h"
#include "tests/fuzz/FuzzCheck.h"

namespace tolvarin::fuzz {
namespace {

template <class T>
void ReadBack(std::string_view text) {
  T first{};
  // Text the reader refuses proves nothing about writing, so it ends the check without a failure.
  if (!engine::json::Read(text, first)) return;
  const std::string written = engine::json::Write(first);
  T second{};
  Require(engine::json::Read(written, second).IsOk(), "a written record reads again");
  RequireSame(written, engine::json::Write(second), "a record read back writes the same text");
  RequireSame(written, engine::json::Write(engine::json::DeepCopy(first)),
              "a deep copy writes the same text");
}

// The member types of InternalData are the types the game reads each file into.
using Data = InternalData;
// Row order matters to stored seeds: their first byte is a row index, taken modulo the 18 rows, so
// 20 picks row 2, SkillData.
constexpr ContentRecordKind kKinds[] = {
    {"InternalData", ReadBack<Data>},
    {"EquipData", ReadBack<decltype(Data::Equips)>},
    {"SkillData", ReadBack<decltype(Data::Skills)>},
    {"GongFaData", ReadBack<decltype(Data::GongFas)>},
    {"MissionData", ReadBack<decltype(Data::Missions)>},
    {"SceneData", ReadBack<decltype(Data::Scenes)>},
    {"SceneGridData", ReadBack<decltype(Data::SceneGrids)>},
    {"NormalTalk", ReadBack<decltype(Data::NormalTalk)>},
    {"NpcData", ReadBack<decltype(Data::Npcs)>},
    {"SpecialEffectData", ReadBack<decltype(Data::SpecialEffects)>},
    {"ScheduleData", ReadBack<decltype(Data::Schedules)>},
    {"CompanionData", ReadBack<decltype(Data::Companions)>},
    {"TradeData", ReadBack<decltype(Data::Trades)>},
    {"TitleData", ReadBack<decltype(Data::Titles)>},
    {"Data/Cook", ReadBack<std::vector<MixData>>},
    {"Data/Medicine", ReadBack<std::vector<MixData>>},
    {"Data/Make", ReadBack<std::vector<MixData>>},
    {"InternalData.Items", ReadBack<decltype(Data::Items)>},
};

}  // namespace

std::span<const ContentRecordKind> ContentRecordKinds() {
  return kKinds;
}

}  // namespace tolvarin::fuzz
