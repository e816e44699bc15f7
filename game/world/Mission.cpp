/*
 * Answers questions about a mission's type and describes the mission records to the reflection
 * layer. Each Describe pairs a text key with a member, and Mission's own description takes in the
 * condition, talk, target and reward records, which have their own.
 */
#include "game/world/Mission.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

bool Mission::CanRepeated() const {
  // The member MissionType hides the enumeration of the same name inside the class, so the
  // enumeration is written with its full path.
  return MissionType == ::tolvarin::MissionType::DAILY ||
         MissionType == ::tolvarin::MissionType::SPECIAL;
}

std::string Mission::GetMissionType() const {
  return std::string(engine::EnumText(MissionType));
}

std::string Mission::GetMissionColor() const {
  // There is no default case: a new mission type without a case of its own falls through to the
  // empty colour.
  switch (MissionType) {
    case ::tolvarin::MissionType::MAIN:
      return "orange";
    case ::tolvarin::MissionType::SIDE:
      return "green";
    case ::tolvarin::MissionType::DAILY:
      return "blue";
    case ::tolvarin::MissionType::SPECIAL:
      return "red";
  }
  return "";
}

// The quoted names are the keys used for the data, so changing one changes which data it matches,
// even if the member keeps its name.
void MissionCondition::Describe(engine::RecordBuilder<MissionCondition>& r) {
  r.Field("NeedLevel", &MissionCondition::NeedLevel);
  r.List("NeedMissions", &MissionCondition::NeedMissions);
  r.Field("NeedSpecials", &MissionCondition::NeedSpecials);
  r.Field("NeedFeelings", &MissionCondition::NeedFeelings);
  r.Field("NeedItems", &MissionCondition::NeedItems);
  r.Field("NeedEquips", &MissionCondition::NeedEquips);
}

void MissionTalk::Describe(engine::RecordBuilder<MissionTalk>& r) {
  r.Field("Step", &MissionTalk::Step);
  r.Field("Name", &MissionTalk::Name);
  r.Field("Str", &MissionTalk::Str);
}

void MissionTarget::Describe(engine::RecordBuilder<MissionTarget>& r) {
  r.Field("Description", &MissionTarget::Description);
  r.Field("Tip", &MissionTarget::Tip);
}

void MissionReward::Describe(engine::RecordBuilder<MissionReward>& r) {
  r.Field("Items", &MissionReward::Items);
  // The number paired with an equipment name is a quality, not an amount;
  // MissionManager::GetReward converts it to ObjectQuality.
  r.Field("Equipments", &MissionReward::Equipments);
  r.Field("Feelings", &MissionReward::Feelings);
  r.Field("Specials", &MissionReward::Specials);
  r.Field("EXP", &MissionReward::EXP);
  r.Field("Money", &MissionReward::Money);
  r.Field("GodMoney", &MissionReward::GodMoney);
  r.Field("Fame", &MissionReward::Fame);
  r.Field("Good", &MissionReward::Good);
}

void Mission::Describe(engine::RecordBuilder<Mission>& r) {
  r.Field("Id", &Mission::Id);
  r.Field("Name", &Mission::Name);
  r.Field("Description", &Mission::Description);
  r.Field("MissionType", &Mission::MissionType);
  r.Field("Conditions", &Mission::Conditions);
  r.List("Talks", &Mission::Talks);
  r.List("Targets", &Mission::Targets);
  r.Field("Rewards", &Mission::Rewards);
}

}  // namespace tolvarin
