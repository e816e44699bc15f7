/*
 * Declares the plain record of a pet template, whose members keep these defaults until something
 * fills them.
 */
#pragma once

#include <string>

#include "engine/json/Record.h"
#include "game/base/ObjectBase.h"

namespace tolvarin {

// A pet template.
struct PetData : ObjectBase {
  float MinGrow = 0.75f;
  float MaxGrow = 1.1f;
  ObjectBase Talent;
  std::string Description;
  int PetType = 0;

  static void Describe(engine::RecordBuilder<PetData>& r);
};

}  // namespace tolvarin
