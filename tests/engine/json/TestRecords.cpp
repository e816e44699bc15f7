/*
 * Declares which members of the test records take part in JSON, and under which names. The order
 * of the calls sets the order of the written text, with properties moved behind the fields, so
 * moving a line changes the strings the tests expect.
 */
#include "tests/engine/json/TestRecords.h"

#include "engine/json/Reflect.h"

namespace jsontest {

void ObjectRec::Describe(engine::RecordBuilder<ObjectRec>& r) {
  r.Field("Id", &ObjectRec::Id);
  r.Field("Name", &ObjectRec::Name);
  r.Field("Quality", &ObjectRec::Quality);
  r.Property("Title", &ObjectRec::GetTitle, &ObjectRec::SetTitle);
}

void StatsRec::Describe(engine::RecordBuilder<StatsRec>& r) {
  r.Field("Hp", &StatsRec::Hp);
  r.Field("Speed", &StatsRec::Speed);
  r.Field("Ratio", &StatsRec::Ratio);
  r.Field("Alive", &StatsRec::Alive);
  r.Field("Money", &StatsRec::Money);
}

void NpcRec::Describe(engine::RecordBuilder<NpcRec>& r) {
  r.Base<ObjectRec>();
  r.Field("Stats", &NpcRec::Stats);
  r.Field("Skills", &NpcRec::Skills);
  // List makes a read add to the creation value; Field would replace it.
  r.List("Tags", &NpcRec::Tags);
  r.Field("Slots", &NpcRec::Slots);
  r.Field("Companions", &NpcRec::Companions);
  r.Field("Grid", &NpcRec::Grid);
  r.Field("Counters", &NpcRec::Counters);
  r.Field("ByLevel", &NpcRec::ByLevel);
  r.List("Flags", &NpcRec::Flags);
}

void WorldRec::Describe(engine::RecordBuilder<WorldRec>& r) {
  r.Field("Cap", &WorldRec::Cap);
  r.Property("WorldLevel", &WorldRec::GetWorldLevel, &WorldRec::SetWorldLevel);
}

void PetRec::Describe(engine::RecordBuilder<PetRec>& r) {
  r.template Base<ObjectRec>();
  r.Property("Mood", &PetRec::GetMood, &PetRec::SetMood);
  r.Field("Bond", &PetRec::Bond);
}

void NamedRec::Describe(engine::RecordBuilder<NamedRec>& r) {
  // Overrides the reported type name, which would otherwise be that of the struct.
  r.Name("Custom");
  r.Field("X", &NamedRec::X);
}

}  // namespace jsontest
