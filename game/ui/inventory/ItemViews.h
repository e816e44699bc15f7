#pragma once

#include "game/base/ObjectQuality.h"

namespace tolvarin {

struct EquipmentBase;
struct ItemBase;

// Opens the item and equipment detail panels (ViewItem, ViewEquip) on a thing, for every
// window that shows items: the inventories, the choice window, stealing, shops.
class ItemViews {
 public:
  static void ShowItem(const ItemBase& item);
  // isInternal: a template shown before it is bought or made (the quality range instead of
  // the rolled attributes, no price).
  static void ShowEquip(const EquipmentBase& piece, bool isInternal = false,
                        ObjectQuality minQuality = ObjectQuality::NORMAL,
                        ObjectQuality maxQuality = ObjectQuality::NORMAL);
};

}  // namespace tolvarin
