/*
 * Defines the states a mission record moves through and the table pairing each value with its
 * text. EnumTableOf returns that table for the type, and the static_assert checks it at compile
 * time.
 */
#pragma once

#include "engine/json/EnumTable.h"

namespace tolvarin {

// Progress state of a mission record or a bounty.
enum class MissionState : int {
  UNACCEPTED = 0,
  ACCEPTED = 1,
  COMPLETED = 2,
  FAILD = 3,
};

inline constexpr engine::EnumEntry<MissionState> kMissionStates[] = {
    {MissionState::UNACCEPTED, "UNACCEPTED", ""},
    {MissionState::ACCEPTED, "ACCEPTED", ""},
    {MissionState::COMPLETED, "COMPLETED", ""},
    {MissionState::FAILD, "FAILD", ""},
};
constexpr engine::EnumTable<MissionState> EnumTableOf(MissionState) {
  return {"MissionState", "a mission state", kMissionStates};
}
static_assert(EnumTableOf(MissionState{}).Valid());

}  // namespace tolvarin
