#pragma once

#include <vector>

#include "game/base/InstalledPort.h"

namespace tolvarin {

struct SkillData;
struct GongFaData;
struct SpecialEffectData;

// The martial arts and inner arts of the loaded content, as the game session holds them.
// Installed by the session for its lifetime.
struct SkillCatalogue : InstalledPort<SkillCatalogue> {
  static constexpr const char* PortName = "the skill catalogue";

  const std::vector<SkillData>* Skills = nullptr;
  const std::vector<GongFaData>* GongFas = nullptr;
  const std::vector<SpecialEffectData>* SpecialEffects = nullptr;
};

}  // namespace tolvarin
