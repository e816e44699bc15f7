/*
 * Serves fixed lists of names and ids, plus three tests that sort item effect keys. A list is a
 * static inside its function, so it is built on the first call, does not change afterwards and
 * comes back as a const reference that stays valid until the statics are destroyed at program
 * exit. The tests compare whole names, and two of them also accept a key that holds 镶嵌 at any
 * position.
 */
#include "game/content/ContentVocabulary.h"

#include <algorithm>

namespace tolvarin::vocabulary {
namespace {

bool Contains(const std::vector<std::string>& list, std::string_view name) {
  // Whole strings are compared, so 增加采集时间 does not pass as 增加采集; a partial match would blur keys
  // that share a beginning.
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

const std::vector<std::string>& BattleStates() {
  static const std::vector<std::string> states = {
      "疗伤", "集气", "静体", "霸体", "蓄力", "坚固", "精准", "神隐", "神行", "吸血",
      "外伤", "内伤", "中毒", "晕眩", "混乱", "虚弱", "脆弱", "沉默", "迟缓"};
  return states;
}

const std::vector<std::string>& ItemEffectKeys() {
  // A new key whose value is a number must also go into the list inside IsNumericEffectKey, as
  // nothing links the two.
  static const std::vector<std::string> keys = {
      "学习食谱",   "学习配方", "学习图纸", "学习武功",     "学习功法", "增加经验", "回复生命",
      "回复内力",   "回复体力", "增加生命", "增加内力",     "增加体力", "增加体质", "增加力量",
      "增加灵敏",   "增加魅力", "增加思维", "增加金钱",     "增加声望", "增加物品", "获得称号",
      "彩票",       "钱包",     "包裹",     "随机装备",     "随机武器", "增加采集", "增加采集时间",
      "增加钓鱼",   "可烹饪",   "可炼药",   "可打造",       "送礼",     "挂机",     "挂机收益",
      "钓鱼卡",     "采集卡",   "战斗卡",   "战斗证明",     "战利品",   "无法传闻", "可阅读",
      "战斗中使用", "减少状态", "经验吸收", "增加战斗速度", "消耗小时"};
  return keys;
}

bool IsItemEffectKey(std::string_view key) {
  // Gem keys are open-ended and cannot be listed, so the substring decides for them; an empty key
  // fails both halves.
  return Contains(ItemEffectKeys(), key) || key.find("镶嵌") != std::string_view::npos;
}

bool IsNumericEffectKey(std::string_view key) {
  // Each name here also stands in ItemEffectKeys, but not the reverse: 挂机 counts as numeric, while
  // 挂机收益 does not.
  static const std::vector<std::string> numeric = {
      "增加经验", "回复生命", "回复内力",     "回复体力", "增加生命",     "增加内力",
      "增加体力", "增加体质", "增加力量",     "增加灵敏", "增加魅力",     "增加思维",
      "增加金钱", "增加声望", "彩票",         "钱包",     "包裹",         "随机装备",
      "随机武器", "增加采集", "增加采集时间", "增加钓鱼", "送礼",         "挂机",
      "钓鱼卡",   "采集卡",   "战斗卡",       "经验吸收", "增加战斗速度", "消耗小时"};
  return Contains(numeric, key) || key.find("镶嵌") != std::string_view::npos;
}

bool IsAttributeEffectKey(std::string_view key) {
  // 增加思维 gives false here although it is numeric, and so does a gem key, because only these four
  // exact names count.
  return key == "增加体质" || key == "增加力量" || key == "增加灵敏" || key == "增加魅力";
}

const std::vector<std::string>& ObjectProperties() {
  static const std::vector<std::string> names = {"委托板", "电脑", "书架", "借阅台",
                                                 "烹饪",   "合成", "打造", "斑驳的黑板",
                                                 "交易",   "床",   "采集", "钓鱼"};
  return names;
}

const std::vector<std::string>& GongFaProperties() {
  // This list says 敏捷 where GrowKeys says 灵敏, so a name valid in one list cannot be assumed valid
  // in the other.
  static const std::vector<std::string> names = {
      "生命", "内力", "体力", "速度", "命中", "闪避", "暴击", "暴伤", "攻击",
      "防御", "体质", "力量", "敏捷", "阴阳", "悟性", "魅力", "幸运", "正邪",
      "声望", "拳掌", "刀剑", "远程", "棍棒", "暗器", "内功", "医术", "毒术"};
  return names;
}

const std::vector<std::string>& GrowKeys() {
  static const std::vector<std::string> keys = {"生命", "内力", "速度", "命中", "闪避", "暴击",
                                                "暴伤", "体质", "力量", "灵敏", "魅力"};
  return keys;
}

const std::vector<std::string>& SuitPrefixes() {
  static const std::vector<std::string> prefixes = {"新手", "江湖", "纵横", "风云", "伏虎", "降龙"};
  return prefixes;
}

const std::vector<std::string>& SuitPieces() {
  static const std::vector<std::string> pieces = {"衣", "鞋", "饰品"};
  return pieces;
}

const std::vector<std::string>& HardSkillSpecials() {
  static const std::vector<std::string> names = {
      "下三滥",     "点石成金", "寒江孤影",   "沙尘暴",   "龙游四海", "南宫一箭", "强身健体",
      "少林内力",   "青城内力", "武当内力",   "华山内力", "江湖内力", "猴子偷桃", "何处秋风",
      "胸口碎大石", "银龙出鞘", "无招胜有招", "太祖神威", "咫尺天涯"};
  return names;
}

const std::vector<int>& EquipSpecialIds() {
  // 0 is an id like the others here, not a mark for "no special".
  static const std::vector<int> ids = {0, 200, 201, 202, 203, 204, 205};
  return ids;
}

const std::vector<std::string>& HerbsA() {
  // 野菜, 菊花 and 三七 also stand in HerbsB, so a herb's name alone does not tell which list it came
  // from.
  static const std::vector<std::string> names = {"野菜", "槐树花", "地瓜", "板栗", "黑松露",
                                                 "菊花", "山楂",   "三七", "枸杞", "灵芝"};
  return names;
}

const std::vector<std::string>& HerbsB() {
  static const std::vector<std::string> names = {"野菜",   "松茸", "薄荷", "菊花",   "金银花",
                                                 "藏红花", "柴胡", "三七", "何首乌", "人参"};
  return names;
}

const std::vector<std::string>& FishA() {
  // 水草 opens this list and FishB alike; the other names differ.
  static const std::vector<std::string> names = {"水草", "小龙虾", "蟹老板", "河虾",
                                                 "草鱼", "鲤鱼",   "鳜鱼",   "金龙鱼"};
  return names;
}

const std::vector<std::string>& FishB() {
  static const std::vector<std::string> names = {"水草",   "海带", "章鱼哥",   "扇贝",
                                                 "黄花鱼", "鲅鱼", "大马哈鱼", "金枪鱼"};
  return names;
}

const std::vector<std::string>& Shovels() {
  static const std::vector<std::string> names = {"小铲子", "精致的铲子", "神之铲子"};
  return names;
}

const std::vector<std::string>& Rods() {
  static const std::vector<std::string> names = {"老旧的鱼竿", "崭新的鱼竿", "神之鱼竿"};
  return names;
}

const std::vector<Leader>& Leaders() {
  // Each entry is filled in member order, the leader first and then its follower.
  static const std::vector<Leader> leaders = {
      {"野猪王", "野猪"}, {"白狼王", "白狼"}, {"商业街流氓", "商业街小混混"}};
  return leaders;
}

}  // namespace tolvarin::vocabulary
