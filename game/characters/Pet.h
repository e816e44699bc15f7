#pragma once

#include <string>

#include "engine/json/Record.h"
#include "game/characters/NpcData.h"

namespace tolvarin {

// A pet: a person record with its own level cap, experience curve, energy and star grade.
struct Pet : NpcData {
  static constexpr int MaxStar = 10;

  int MaxEnergy = 0;
  int PetType = 0;
  bool IsWorking = false;
  std::string Owner;

  int GetEnergy() const { return m_energy; }
  // At most MaxEnergy.
  void SetEnergy(int value);
  int GetStar() const { return m_star; }
  // Clamped to 0 ... MaxStar.
  void SetStar(int value);

  int MaxLevel() const override { return 50; }
  int NeedExp(int level) const override;
  // One level for the experience it costs, with gains by quality and star grade; a level that
  // cannot be paid changes nothing (alerted when `show`).
  void ActionUpgrade(bool show);

  static void Describe(engine::RecordBuilder<Pet>& r);

 private:
  int m_energy = 0;
  int m_star = 0;
};

}  // namespace tolvarin
