/*
 * Supplies the names and colours shown for equipment. Quality texts are borrowed from ObjectBase,
 * attribute names and upgrade colours come from fixed tables here, and suit membership is asked of
 * the content names.
 */
#include "game/items/ItemNames.h"

#include "game/base/ContentNames.h"
#include "game/base/ObjectBase.h"

namespace tolvarin {

std::string ItemNames::Quality(ObjectQuality q) {
  // A throwaway object carries the quality, which keeps the wording in ObjectBase alone.
  ObjectBase named;
  named.Quality = q;
  return named.QualityName();
}

std::string ItemNames::QualityColor(ObjectQuality q) {
  ObjectBase named;
  named.Quality = q;
  return named.QualityColorName();
}

std::string ItemNames::EquipAttribute(int id) {
  switch (id) {
    case 0:
      return "生命";
    case 1:
      return "内力";
    case 2:
      return "体力";
    case 3:
      return "速度";
    case 4:
      return "命中";
    case 5:
      return "闪避";
    case 6:
      return "暴击";
    case 7:
      return "暴伤";
    case 10:
      return "攻击";
    case 11:
      return "防御";
    case 40:
      return "悟性";
    case 41:
      return "魅力";
    case 42:
      return "幸运";
    case 43:
      return "正邪";
    case 44:
      return "声望";
    default:
      return "";
  }
}

std::string ItemNames::UpgradeColor(int a) {
  // The tests run upwards and the first match wins: 7 fails a <= 6, passes a <= 8 and gives
  // #0067DD. From 17 on the colour is white again.
  if (a < 4) return "white";
  if (a <= 6) return "#00C319";
  if (a <= 8) return "#0067DD";
  if (a <= 10) return "#8A28F1";
  if (a <= 12) return "#E51F17";
  if (a <= 14) return "#F68F0B";
  if (a <= 16) return "#FF47AC";
  return "white";
}

bool ItemNames::IsEquipSuit(const std::string& name) {
  return names::IsSuitPiece(name);
}

}  // namespace tolvarin
