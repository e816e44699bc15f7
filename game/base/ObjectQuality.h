/*
 * Defines a seven-step quality scale and a table tying each value to its identifier and Chinese
 * display text, checked at compile time.
 */
#pragma once

#include "engine/json/EnumTable.h"

namespace tolvarin {

// Quality scale of every named game object; stored as its integer value.
enum class ObjectQuality : int {
  // The integer is what gets stored, so renumbering would change the meaning of existing data.
  NORMAL = 0,
  GOOD = 1,
  NICE = 2,
  RARE = 3,
  EPIC = 4,
  LEGENDARY = 5,
  PERFECT = 6,
};

inline constexpr engine::EnumEntry<ObjectQuality> kObjectQualities[] = {
    {ObjectQuality::NORMAL, "NORMAL", "普通"},   {ObjectQuality::GOOD, "GOOD", "良好"},
    {ObjectQuality::NICE, "NICE", "优秀"},       {ObjectQuality::RARE, "RARE", "稀有"},
    {ObjectQuality::EPIC, "EPIC", "史诗"},       {ObjectQuality::LEGENDARY, "LEGENDARY", "传奇"},
    {ObjectQuality::PERFECT, "PERFECT", "无暇"},
};
// The argument only selects the overload by type; its value is not read.
constexpr engine::EnumTable<ObjectQuality> EnumTableOf(ObjectQuality) {
  return {"ObjectQuality", "a quality", kObjectQualities};
}
static_assert(EnumTableOf(ObjectQuality{}).Valid());

}  // namespace tolvarin
