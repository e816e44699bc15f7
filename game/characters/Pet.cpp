/*
 * Sets the limits on a pet's energy and stars and raises its level. ActionUpgrade asks NeedExp for
 * the price, pays it from Exp, and adds gains that depend on quality and stars to the numbers
 * inherited from NpcData.
 */
#include "game/characters/Pet.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/json/Reflect.h"
#include "game/base/MessageHelper.h"

namespace tolvarin {

// Capped above only; negative energy is kept.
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
  // Level 0, no stars, Quality 0: p = 1, f = 20, d = 4, so x is about 38.3 and the result is 138.
  const float x = d * (p * f) / (d / 1500 + 6) + 25 * (l + 1);
  const float result = std::nearbyint(x) + 100;
  // Written as a negation so that NaN also takes this exit; casting either NaN or a too large
  // float to int is undefined.
  if (!(result < 2147483647.0f)) return 2147483647;
  return static_cast<int>(result);
}

namespace {

struct PetGain {
  float Life;
  float Speed;
  float Attack;
};

// Bases of a level's gains by quality.
constexpr PetGain kPetGains[] = {
    {70, 0.75f, 5},   {150, 1, 10}, {200, 1.25f, 15}, {300, 1.5f, 20},
    {400, 1.75f, 25}, {500, 2, 30}, {600, 2.5f, 35},
};

}  // namespace

void Pet::ActionUpgrade(bool show) {
  const int need = NeedExp(GetLevel());
  if (!(Exp >= static_cast<float>(need))) {
    if (show) MessageHelper::ShowAlert("经验不足，无法升级！");
    return;
  }
  // The price was computed at the old level, before SetLevel. One call gains at most one level,
  // and leftover experience stays.
  Exp -= static_cast<float>(need);
  SetLevel(GetLevel() + 1);
  if (show) {
    MessageHelper::ShowInfo("升级成功，属性已提升！当前等级：" + std::to_string(GetLevel()));
  }
  const int q = static_cast<int>(Quality);
  // The level still rises for a quality without a row, but the gains are skipped.
  if (q < 0 || q > 6) return;
  const PetGain& gain = kPetGains[q];
  const float star = static_cast<float>(m_star);
  // Two stars at quality 0 add 4 + 70, give or take 5. Both maxima rise before the refill below,
  // which they cap.
  MaxHp += 2 * star + gain.Life + engine::Random::Range(-5.0f, 5.0f);
  MaxMp += 2 * star + gain.Life + engine::Random::Range(-5.0f, 5.0f);
  SetHp(MaxHp);
  SetMp(MaxMp);
  Attack += star / 2.5f + gain.Attack + static_cast<float>(engine::Random::Range(-2, 2));
  Defend += star / 2.5f + gain.Attack + static_cast<float>(engine::Random::Range(-2, 2));
  Speed += star / 25 + gain.Speed + engine::Random::Range(-0.2f, 0.2f);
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
