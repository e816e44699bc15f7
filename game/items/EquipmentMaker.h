#pragma once

#include <optional>
#include <string>

#include "game/base/ObjectQuality.h"
#include "game/items/EquipmentBase.h"

namespace tolvarin {

class ItemCatalogue;

// Makes pieces of equipment: every piece is its own record, cloned from a catalogue template
// and rolled (attributes, sockets, extra slots, score, price) with the next equipment id.
class EquipmentMaker {
 public:
  // `nextId` is the id the next piece gets; each piece made advances it.
  EquipmentMaker(const ItemCatalogue& catalogue, int& nextId)
      : catalogue_(catalogue), nextId_(nextId) {}

  const ItemCatalogue& Catalogue() const { return catalogue_; }

  // A rolled copy of the template (the first by id or name), not yet in any backpack; nothing
  // (and no id used) when there is no such template.
  std::optional<EquipmentBase> Generate(int id, ObjectQuality quality,
                                        const std::string& maker) const;
  std::optional<EquipmentBase> Generate(const std::string& name, ObjectQuality quality,
                                        const std::string& maker) const;
  EquipmentBase Generate(const EquipmentBase& tpl, ObjectQuality quality,
                         const std::string& maker) const;
  // Rolls eb in place: the next equipment id, attributes (template values act as multipliers
  // up to 3), sockets and extra slots by quality, score and sell price. Returns eb.
  EquipmentBase& Roll(EquipmentBase& eb) const;

  // One rolled attribute amount by the piece's type, or by attribute id from a template value.
  static float EquipInNum(int id, const EquipmentBase& eb);
  static float EquipInNum(int id, const EquipmentBase& eb, float value);
  // The multiplier every rolled number gets: uniform in [factor, factor + 0.06].
  static float QualityRoll(ObjectQuality quality);
  // 0 for a value outside the scale.
  static float QualityFactor(ObjectQuality quality);

 private:
  const ItemCatalogue& catalogue_;
  int& nextId_;
};

}  // namespace tolvarin
