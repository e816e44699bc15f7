#pragma once

#include "engine/json/Record.h"

namespace tolvarin {

// A learned skill: the skill's id and its level (levels start at 0).
struct SkillSimple {
  int Id = 0;
  int Level = 0;

  static void Describe(engine::RecordBuilder<SkillSimple>& r);
};

}  // namespace tolvarin
