#include "game/characters/Pet.h"

#include <algorithm>
#include <cmath>

#include "engine/json/Reflect.h"

namespace tolvarin {

void Pet::SetEnergy(int value) {
  m_energy = std::min(value, MaxEnergy);
}

void Pet::SetStar(int value) {
  m_star = std::clamp(value, 0, MaxStar);
}

int Pet::NeedExp(int level) const {
  // 32-bit float in exactly this order.
  const float l = static_cast<float>(level);
  const float p = std::pow(l + 1, 0.85f);
  const float f =
      static_cast<float>(m_star) / 0.6f + static_cast<float>(static_cast<int>(Quality) + 20);
  const float d = (l + 2) * (l + 2);
  const float x = d * (p * f) / (d / 1500 + 6) + 25 * (l + 1);
  const float result = std::nearbyint(x) + 100;
  if (!(result < 2147483647.0f)) return 2147483647;
  return static_cast<int>(result);
}

void Pet::Describe(engine::RecordBuilder<Pet>& r) {
  r.Base<NpcData>();
  r.Field("MaxEnergy", &Pet::MaxEnergy);
  r.Field("PetType", &Pet::PetType);
  r.Field("IsWorking", &Pet::IsWorking);
  r.Field("Owner", &Pet::Owner);
  // After MaxEnergy, which the energy is clamped against.
  r.Property("Energy", &Pet::GetEnergy, &Pet::SetEnergy);
  r.Property("Star", &Pet::GetStar, &Pet::SetStar);
}

}  // namespace tolvarin
