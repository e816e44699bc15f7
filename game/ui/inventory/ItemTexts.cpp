/*
 * Turns item and equipment records into the lines the panels show. ItemEffects walks an item's
 * effect pairs, has EffectLine word each one by its key, and joins those that give text;
 * EquipEffect does the same for attribute pairs through AttributeText. Names inside a line go
 * through the lookups in Names, which GameNames fills from the running game. No state is kept
 * between calls.
 */
#include "game/ui/inventory/ItemTexts.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/base/NumberText.h"
#include "game/characters/PeopleState.h"
#include "game/characters/TitleData.h"
#include "game/items/EquipmentBase.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemCatalogue.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillCatalogue.h"
#include "game/skills/SkillData.h"

namespace tolvarin {
namespace {

// The value as a number, when the whole text is one.
bool ParseNumber(const std::string& text, double& out) {
  // Without this check an empty text would pass as 0, since strtod then stops at the start, which
  // is also the end.
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // Trailing characters make it fail ("5x"), as do "inf" and "nan". out may have been written even
  // then, so use it only after true.
  return end == text.c_str() + text.size() && std::isfinite(out);
}

// The text without its first `count` code points.
std::string DropChars(const std::string& text, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < count && pos < text.size(); ++i) {
    ++pos;
    // UTF-8 continuation bytes have the form 10xxxxxx; skipping them keeps the cut between
    // characters. A text with fewer than count characters gives "".
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
      ++pos;
  }
  return text.substr(pos);
}

// "回复" V "生命", or below 1 the percent form.
std::string AmountLine(const std::string& before, const std::string& value,
                       const std::string& after) {
  double v = 0;
  // A value below 1 is a fraction: "0.3" gives "回复30%生命", while "50" gives "回复50生命". Text that is
  // no number is shown as it stands.
  if (ParseNumber(value, v) && v < 1) return before + ItemTexts::Number(v * 100) + "%" + after;
  return before + value + after;
}

std::string Resolve(const std::function<std::string(const std::string&)>& f,
                    const std::string& name) {
  // Calling an empty std::function throws, hence the test. A lookup that finds nothing returns "",
  // and the plain name is used instead.
  if (f) {
    std::string coloured = f(name);
    if (!coloured.empty()) return coloured;
  }
  return name;
}

}  // namespace

std::string ItemTexts::Number(double value) {
  // Narrowing to float drops the noise of double arithmetic: 0.07 * 100 is 7.000000000000001 as a
  // double but shows as "7".
  return engine::NumberText::General(static_cast<float>(value));
}

std::string ItemTexts::Fixed2(double value) {
  return engine::NumberText::Fixed(static_cast<float>(value), 2);
}

std::string ItemTexts::AttributeText(int id, float value) {
  std::string text = InventoryMgr::GetEquipAttributeName(id);
  const float v = std::isfinite(value) ? value : 0.0f;
  // A negative value brings its own minus sign, so only the plus is added here. NaN and infinity
  // have become 0 by now and get the plus too.
  if (v >= 0) text += "+";
  if ((id >= 0 && id <= 3) || id == 10 || id == 11) return text + Fixed2(v);
  // These ids hold fractions: 0.125 shows as "+12.50%".
  if (id >= 4 && id <= 7) return text + engine::NumberText::Fixed(v * 100.0f, 2) + "%";
  if (id >= 40 && id <= 44) return text + engine::NumberText::Fixed(v, 0);
  return text;
}

std::string ItemTexts::EquipEffect(const EquipmentBase& piece, const std::string& separator) {
  if (piece.Inherent.empty()) return "无";
  std::string text;
  for (const IntToFloat& pair : piece.Inherent)
    text += AttributeText(pair.Key, pair.Value) + separator;
  // Inherent is not empty here, so the text ends in a separator and the subtraction cannot wrap.
  return text.substr(0, text.size() - separator.size());
}

std::string ItemTexts::EffectLine(const ItemBase& item, const std::string& key,
                                  const std::string& value, const Names& names) {
  // Gems are handled before the exact keys because their key contains the attribute's name: "镶嵌力量"
  // with "0.05" gives "增加装备属性：力量*5%". Other gem keys fall through to the list below.
  if (item.SubType == ItemSubType::Gem && key.find("镶嵌") != std::string::npos) {
    std::string attribute = key;
    // Positions and sizes are both in bytes, so whole characters are erased. Each search starts
    // again from the front until no match is left.
    for (std::size_t at; (at = attribute.find("镶嵌")) != std::string::npos;)
      attribute.erase(at, std::string_view("镶嵌").size());
    double v = 0;
    std::string amount = value;
    if (ParseNumber(value, v) && v < 1) amount = Number(v * 100) + "%";
    return "增加装备属性：" + attribute + "*" + amount;
  }
  // The first three characters of the name are taken as a prefix: "食谱：鱼汤" leaves "鱼汤".
  if (key == "学习食谱") return "可学习食谱：" + DropChars(item.Name, 3);
  if (key == "学习配方") return "可学习配方：" + DropChars(item.Name, 3);
  if (key == "学习图纸") return "可学习图纸：" + DropChars(item.Name, 3);
  if (key == "学习武功") return "可学习武功：" + Resolve(names.Skill, item.Name);
  if (key == "学习功法") return "可学习功法：" + Resolve(names.GongFa, item.Name);
  if (key == "增加经验") return "获得" + value + "经验";
  if (key == "回复生命") return AmountLine("回复", value, "生命");
  if (key == "回复内力") return AmountLine("回复", value, "内力");
  if (key == "回复体力") return AmountLine("回复", value, "体力");
  if (key == "增加生命") return AmountLine("增加", value, "生命上限");
  if (key == "增加内力") return AmountLine("增加", value, "内力上限");
  if (key == "增加体力") return AmountLine("增加", value, "体力上限");
  if (key == "增加体质") return "体质增加" + value + "点";
  if (key == "增加力量") return "力量增加" + value + "点";
  if (key == "增加灵敏") return "灵敏增加" + value + "点";
  if (key == "增加魅力") return "魅力增加" + value + "点";
  if (key == "增加思维") return "思维增加" + value + "点";
  if (key == "增加金钱") return "获得" + value + "金钱";
  if (key == "增加声望") return "获得" + value + "声望";
  if (key == "增加物品") return "获得物品：" + Resolve(names.Item, value);
  if (key == "获得称号") return "获得称号：" + Resolve(names.Title, value);
  if (key == "彩票") return "可获得随机数量的金钱";
  if (key == "包裹") return "可获得随机数量的物品";
  if (key == "增加采集") return "采集稀有物品几率增加" + value + "%";
  if (key == "增加采集时间") return "采集时间增加" + value + "秒";
  if (key == "增加钓鱼") return "钓鱼成功率增加" + value + "%";
  if (key == "可烹饪") return "烹饪的材料";
  if (key == "可炼药") return "炼药的材料";
  if (key == "可打造") return "打造的材料";
  if (key == "送礼") return "可送礼";
  if (key == "挂机") return "可挂机";
  if (key == "可阅读") return "可阅读";
  if (key == "战斗中使用") return "可在战斗中使用";
  if (key == "减少状态") {
    // Two characters of the state's name, then the layer count.
    const std::string state = value.substr(0, value.size() - DropChars(value, 2).size());
    // "中毒3" splits into the state "中毒" and the count "3", giving "减少3层中毒". The state's name must
    // be exactly two characters long, or the split lands in the wrong place.
    return "减少" + DropChars(value, 2) + "层" + state;
  }
  if (key == "经验吸收") return "可吸收经验：" + value + "exp";
  if (key == "增加战斗速度") return "战斗速度变为" + value + "倍";
  if (key == "消耗小时") return "消耗小时：" + value + "h";
  // An unknown key gives "", which ItemEffects skips along with its separator.
  return "";
}

std::string ItemTexts::ItemEffects(const ItemBase& item, const std::string& separator,
                                   const Names& names, bool readable) {
  std::string text;
  for (const StringToString& pair : item.Effect) {
    std::string line = EffectLine(item, pair.Key, pair.Value, names);
    if (line.empty()) continue;
    if (readable) line += "可阅读：";
    text += line + separator;
  }
  // Tested after the loop, because an item can have effect pairs of which none shows a line. Past
  // this point the text ends in a separator that can be cut off.
  if (text.empty()) return "无效果";
  return text.substr(0, text.size() - separator.size());
}

ItemTexts::Names ItemTexts::GameNames() {
  Names names;
  // The lookups capture nothing and fetch the catalogue on each call, so Names can be made before
  // the catalogues exist. Until then they return "" and the plain name shows. The first record
  // with a matching name wins.
  names.Skill = [](const std::string& name) -> std::string {
    const SkillCatalogue* skills = SkillCatalogue::TryCurrent();
    if (!skills || !skills->Skills) return "";
    for (const SkillData& s : *skills->Skills)
      if (s.Name == name) return s.ColorName();
    return "";
  };
  names.GongFa = [](const std::string& name) -> std::string {
    const SkillCatalogue* skills = SkillCatalogue::TryCurrent();
    if (!skills || !skills->GongFas) return "";
    for (const GongFaData& g : *skills->GongFas)
      if (g.Name == name) return g.ColorName();
    return "";
  };
  names.Item = [](const std::string& name) -> std::string {
    const ItemBase* item = InventoryMgr::GetItem(name);
    return item ? item->ColorName() : "";
  };
  names.Title = [](const std::string& name) -> std::string {
    const PeopleState* people = PeopleState::TryCurrent();
    if (!people || !people->TitleTemplates) return "";
    for (const TitleData& t : *people->TitleTemplates)
      if (t.Name == name) return t.ColorName();
    return "";
  };
  return names;
}

}  // namespace tolvarin
