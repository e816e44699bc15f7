#pragma once

#include <string_view>

namespace tolvarin {

struct NpcData;

// The numeric property ids by which equipment stats address a person's numbers, and the
// Chinese property names inner-art bonuses use for the same members.

// The id of a property name; 0 (maximum life) for an empty or unknown name, so an unknown
// bonus still lands somewhere visible.
int PropertyId(std::string_view name);

// Adds `value` to the member the id names. Whole-number members, and MaxTp, take the value
// truncated toward zero. An id outside the table changes nothing. Sums saturate at the range
// of the member and a non-finite value is ignored, so a record never holds inf or NaN.
void AddProperty(NpcData& npc, int id, float value);

}  // namespace tolvarin
