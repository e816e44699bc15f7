#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The names the code looks up in content, and the words it gives a meaning to. The rules use
// these constants and the content checker walks them, so what content must hold is what the
// code asks for. Names of features not built yet are here too: the checker asks for them now,
// and the feature takes its names from here when it lands.
namespace tolvarin::names {

using Name = std::string_view;

// ---- generated basic equipment ------------------------------------------------------------

// Each tier makes one piece of each kind at its level, named tier + piece ("新手衣").
struct SuitTier {
  Name Prefix;
  int Level;
};
inline constexpr SuitTier kSuitTiers[] = {{"新手", 0},  {"江湖", 10}, {"纵横", 20},
                                          {"风云", 30}, {"伏虎", 45}, {"降龙", 60}};
// In the order they are made: clothes, shoes, ornament.
inline constexpr Name kSuitPieces[] = {"衣", "鞋", "饰品"};
// The generated pieces take the ids below this one.
inline constexpr int kSuitPieceIdEnd = 18;

std::string SuitPieceName(Name tier, Name piece);
// The 18 pieces, tier by tier.
const std::vector<std::string>& SuitPieceNames();
bool IsSuitPiece(std::string_view name);
bool IsSuitTier(std::string_view prefix);

// ---- a new game ---------------------------------------------------------------------------

// The item a new player is given; its box effect with the value -1 opens into the starter kit:
// two of every piece of the first tier and the starter weapon, made by kStarterMaker.
inline constexpr Name kStarterItem = "美好的祝福";
inline constexpr Name kStarterKitEffect = "随机装备";
inline constexpr Name kStarterKitValue = "-1";
inline constexpr Name kStarterWeapon = "木剑";
inline constexpr Name kStarterMaker = "祝福";
// Weapon boxes never draw these two.
inline constexpr Name kBoxedOutWeapons[] = {"虾米剑", "匣里青龙"};

// ---- chores and missions the code names ---------------------------------------------------

// The chores dialogue scripts offer: a progress bar, then one more count on a mission trigger.
struct Chore {
  Name Title;  // what the script asks for
  Name Tip;    // the progress bar's text
  float Seconds;
  Name Mission;
  Name Trigger;
  int Needed;
  Name NotYet;  // one line while more is needed
  Name Done;    // the conversation once enough is done
};
inline constexpr Chore kChores[] = {
    {"整理杂书", "整理各种书籍中……", 5.0f, "整理杂书", "次数", 5, "看起来还需要继续整理……",
     "整理杂书0-书架完毕"},
    {"补考大作战", "擦黑板……", 10.0f, "补考大作战", "擦黑板", 10, "还得继续擦……",
     "补考大作战黑板完毕"},
};
const Chore* FindChore(std::string_view title);

// Special missions whose triggers texts name by position ("{使命必达2}"), with the positions a
// text may name: the delivery's shift by one when it has a time limit.
inline constexpr Name kDeliveryMission = "使命必达";
inline constexpr Name kThugsMission = "小混混的末日";
// Missions dialogue scripts start by name (besides the chores').
inline constexpr Name kRumourMission = "包打听";
// The bounties that count the seconds of play and a person's training.
inline constexpr Name kWanderBounty = "游历世界";
inline constexpr Name kTrainingBounty = "习武之人";

// Mission settings and conditions (Conditions.NeedSpecials keys). A key may also start with a
// prefix and name a scene or a mission id: "场景操场", "任务完成阶段12".
inline constexpr Name kTimeLimit = "完成时限";
inline constexpr Name kRefreshTime = "刷新时间";
inline constexpr Name kWaitTime = "等待时间";
inline constexpr Name kSceneSwitch = "切换场景";
inline constexpr Name kSceneEntry = "场景";
inline constexpr Name kMissionDonePrefixes[] = {"任务完成时间", "任务完成阶段"};

// ---- people, titles, skills ---------------------------------------------------------------

// People the code looks up by name (battles, rumours, bounties, special missions).
inline constexpr Name kRequiredPeople[] = {
    "火车小混混", "商业街流氓", "商业街小混混", "鬼祟的猴子", "书店老板",     "母鸡",
    "四号楼",     "崔乐",       "邻居",         "野猪王",     "野猪",         "白狼王",
    "白狼",       "小黄狗",     "小黑狗",       "澡堂小混混", "图书馆小混混", "包打听",
    "武术社社长", "佛光寺住持", "吕不奸",       "崔雪儿",     "沈佳敏",       "孙不群"};
inline constexpr Name kRequiredEnemies[] = {"火车小混混",   "商业街小混混", "澡堂小混混",
                                            "图书馆小混混", "小黄狗",       "小黑狗"};
// Named characters who must stand in a scene to be met; they have more to say than others.
inline constexpr Name kNamedCharacters[] = {"包打听", "武术社社长", "佛光寺住持", "吕不奸",
                                            "崔雪儿", "沈佳敏",     "孙不群"};
inline constexpr Name kPlacedLeaders[] = {"野猪王", "白狼王", "商业街流氓"};
// The night visitor of special 204 equipment.
inline constexpr Name kNightVisitor = "邻居";
// The thugs whose proofs "小混混的末日" asks for ("火车小混混证明").
inline constexpr Name kThugs[] = {"火车小混混", "商业街小混混", "澡堂小混混", "图书馆小混混"};
inline constexpr Name kProofSuffix = "证明";
// The leader enemies and the follower each one brings.
struct Leader {
  Name Boss;
  Name Follower;
};
inline constexpr Leader kLeaders[] = {
    {"野猪王", "野猪"}, {"白狼王", "白狼"}, {"商业街流氓", "商业街小混混"}};

// The title that raises agility, and the one a bully earns.
inline constexpr Name kAgileDogTitle = "山里灵活的狗";
inline constexpr Name kBullyTitle = "带恶人";

// Skill 0 is every person's normal attack; it is never raised.
inline constexpr Name kNormalAttack = "普通攻击";
inline constexpr int kRequiredSkillIds[] = {0, 1, 2, 6, 7, 201};
inline constexpr Name kRequiredSkills[] = {"一剑秋风"};
// Inner-art specials: teach a skill, at the level named just before.
inline constexpr Name kLearnSkill = "学会技能";
inline constexpr Name kLearnSkillLevel = "学会技能等级";

// ---- items ---------------------------------------------------------------------------------

struct Required {
  Name What;
  Name Why;
};
inline constexpr Required kRequiredItems[] = {{"鲍鱼", "fishing"},
                                              {"海参", "fishing"},
                                              {"木头", "fishing mishap"},
                                              {"彩票", "fishing mishap"},
                                              {"钱包", "battle purse drop"},
                                              {"小包裹", "battle purse drop"},
                                              {"普通的包裹", "battle loot"},
                                              {"快递", "battle drop"},
                                              {"野猪皮", "trophy"},
                                              {"狼皮", "trophy"},
                                              {"宠物饼干", "trophy"},
                                              {"能量饮料-小", "bounty reward"},
                                              {"能量饮料-中", "bounty reward"},
                                              {"能量饮料-大", "redeem code"},
                                              {"刮刮乐", "bounty reward"},
                                              {kStarterItem, "starter kit"},
                                              {"升级礼包", "level gift"},
                                              {"中级装备补给箱", "level gift"},
                                              {"初级装备补给箱", "fixed shop"},
                                              {"初级武器补给箱", "fixed shop"},
                                              {"幸运币", "casino stake"},
                                              {"石头", "skill special"},
                                              {"战斗卡:火车小混混", "redeem code"}};
// Items the code hands out by name, and the effect that makes each one do its job.
inline constexpr Required kWorkingItems[] = {{"钱包", "钱包"},
                                             {"小包裹", "包裹"},
                                             {"普通的包裹", "包裹"},
                                             {"快递", "包裹"},
                                             {"彩票", "彩票"},
                                             {"刮刮乐", "彩票"},
                                             {"中级装备补给箱", "随机装备"},
                                             {"初级装备补给箱", "随机装备"},
                                             {"初级武器补给箱", "随机武器"},
                                             {"能量饮料-小", "回复体力"},
                                             {"能量饮料-中", "回复体力"},
                                             {"能量饮料-大", "回复体力"}};
// The battle card a redeem code gives, and whom it fights.
inline constexpr Name kRedeemBattleCard = "战斗卡:火车小混混";
inline constexpr Name kRedeemBattleEnemy = "火车小混混";
inline constexpr Name kCasinoStake = "幸运币";
// The idle card picker finds these two by id.
struct FixedId {
  int Id;
  Name What;
};
inline constexpr FixedId kIdleCardTools[] = {{709, "挂机完成卡"}, {710, "挂机加速卡"}};
// Resource cards of the spots ("采集卡:雪山" and "采集卡:雪山Plus"), and the list each yields:
// "0" the spot's first list, "1" the second.
struct SpotCard {
  Name Kind;
  Name Spot;
  Name Yield;
};
inline constexpr SpotCard kSpotCards[] = {
    {"采集卡", "雪山", "0"},           {"采集卡", "生态实验园", "1"},
    {"采集卡", "森林公园", "1"},       {"钓鱼卡", "映雪湖垂钓台", "0"},
    {"钓鱼卡", "海上公园垂钓台", "1"}, {"钓鱼卡", "鸡鸣岛垂钓台", "1"}};
inline constexpr Name kSpotCardPlus = "Plus";

// Herbs and fish by spot list (A for spot 0, B for spots 1 and 2), and the tools for each.
inline constexpr Name kHerbsA[] = {"野菜", "槐树花", "地瓜", "板栗", "黑松露",
                                   "菊花", "山楂",   "三七", "枸杞", "灵芝"};
inline constexpr Name kHerbsB[] = {"野菜",   "松茸", "薄荷", "菊花",   "金银花",
                                   "藏红花", "柴胡", "三七", "何首乌", "人参"};
inline constexpr Name kFishA[] = {"水草", "小龙虾", "蟹老板", "河虾",
                                  "草鱼", "鲤鱼",   "鳜鱼",   "金龙鱼"};
inline constexpr Name kFishB[] = {"水草",   "海带", "章鱼哥",   "扇贝",
                                  "黄花鱼", "鲅鱼", "大马哈鱼", "金枪鱼"};
inline constexpr Name kShovels[] = {"小铲子", "精致的铲子", "神之铲子"};
inline constexpr Name kRods[] = {"老旧的鱼竿", "崭新的鱼竿", "神之鱼竿"};

// Keys an item effect may carry; any key containing kGemKey is a gem bonus on top.
inline constexpr Name kItemEffectKeys[] = {
    "学习食谱",   "学习配方", "学习图纸", "学习武功",     "学习功法", "增加经验", "回复生命",
    "回复内力",   "回复体力", "增加生命", "增加内力",     "增加体力", "增加体质", "增加力量",
    "增加灵敏",   "增加魅力", "增加思维", "增加金钱",     "增加声望", "增加物品", "获得称号",
    "彩票",       "钱包",     "包裹",     "随机装备",     "随机武器", "增加采集", "增加采集时间",
    "增加钓鱼",   "可烹饪",   "可炼药",   "可打造",       "送礼",     "挂机",     "挂机收益",
    "钓鱼卡",     "采集卡",   "战斗卡",   "战斗证明",     "战利品",   "无法传闻", "可阅读",
    "战斗中使用", "减少状态", "经验吸收", "增加战斗速度", "消耗小时"};
inline constexpr Name kGemKey = "镶嵌";
// Effect keys whose value the code reads as a number.
inline constexpr Name kNumericEffectKeys[] = {
    "增加经验", "回复生命", "回复内力",     "回复体力", "增加生命",     "增加内力",
    "增加体力", "增加体质", "增加力量",     "增加灵敏", "增加魅力",     "增加思维",
    "增加金钱", "增加声望", "彩票",         "钱包",     "包裹",         "随机装备",
    "随机武器", "增加采集", "增加采集时间", "增加钓鱼", "送礼",         "挂机",
    "钓鱼卡",   "采集卡",   "战斗卡",       "经验吸收", "增加战斗速度", "消耗小时"};
// Keys that raise a chosen character's attributes (kept out of rumours and parcels).
inline constexpr Name kAttributeEffectKeys[] = {"增加体质", "增加力量", "增加灵敏", "增加魅力"};
// The effect that marks a battle material.
inline constexpr Name kBattleMaterialEffect = "战利品";
bool IsItemEffectKey(std::string_view key);
bool IsNumericEffectKey(std::string_view key);
bool IsAttributeEffectKey(std::string_view key);

// ---- scenes and objects -------------------------------------------------------------------

// Scene object properties the scene view acts on.
inline constexpr Name kBountyBoard = "委托板";
inline constexpr Name kComputer = "电脑";
inline constexpr Name kBookshelf = "书架";
inline constexpr Name kLendingDesk = "借阅台";
inline constexpr Name kCooking = "烹饪";
inline constexpr Name kMixing = "合成";
inline constexpr Name kForging = "打造";
inline constexpr Name kIdleBoard = "斑驳的黑板";
inline constexpr Name kTrade = "交易";
inline constexpr Name kBed = "床";
inline constexpr Name kGathering = "采集";
inline constexpr Name kFishing = "钓鱼";
inline constexpr Name kObjectProperties[] = {kBountyBoard, kComputer, kBookshelf, kLendingDesk,
                                             kCooking,     kMixing,   kForging,   kIdleBoard,
                                             kTrade,       kBed,      kGathering, kFishing};
// Gathering and fishing objects have spots 0 to kSpotCount - 1.
inline constexpr int kSpotCount = 3;
// The computer: an object in a scene and the shop it opens.
inline constexpr Name kComputerObject = "破旧的游戏本";
// The mystery game on the computer: chapter k is the conversation "谁是真凶k" and sets the tag
// of the same name, which opens chapter k + 1.
inline constexpr Name kMysteryTitle = "谁是真凶";
inline constexpr int kMysteryChapters = 3;
// Pictures of the puzzles: those whose name holds the mission and puzzle name are candidates.
inline constexpr Name kPuzzleFolder = "Puzzles";
// Eggs come from an object or person of this name.
inline constexpr Name kHen = "母鸡";

// ---- recipes --------------------------------------------------------------------------------

// A recipe is named by its table's prefix and the product ("食谱：煎蛋"); a suit drawing is
// named "图纸：" + a tier + kSuitDrawing and teaches the tier's three pieces.
inline constexpr Name kCookPrefix = "食谱：";
inline constexpr Name kMedicinePrefix = "配方：";
inline constexpr Name kMakePrefix = "图纸：";
inline constexpr Name kSuitDrawing = "套装";

// ---- battles and arts -----------------------------------------------------------------------

// The only state names a skill, an inner art or BuffDescription may use.
inline constexpr Name kBattleStates[] = {"疗伤", "集气", "静体", "霸体", "蓄力", "坚固", "精准",
                                         "神隐", "神行", "吸血", "外伤", "内伤", "中毒", "晕眩",
                                         "混乱", "虚弱", "脆弱", "沉默", "迟缓"};
// Property names an inner art may raise (agility is "敏捷" here).
inline constexpr Name kArtProperties[] = {"生命", "内力", "体力", "速度", "命中", "闪避", "暴击",
                                          "暴伤", "攻击", "防御", "体质", "力量", "敏捷", "阴阳",
                                          "悟性", "魅力", "幸运", "正邪", "声望", "拳掌", "刀剑",
                                          "远程", "棍棒", "暗器", "内功", "医术", "毒术"};
// Keys of companion growth tables (agility is "灵敏" here).
inline constexpr Name kGrowKeys[] = {"生命", "内力", "速度", "命中", "闪避", "暴击",
                                     "暴伤", "体质", "力量", "灵敏", "魅力"};
// Skill specials with a rule of their own.
inline constexpr Name kHardSkillSpecials[] = {
    "下三滥",     "点石成金", "寒江孤影",   "沙尘暴",   "龙游四海", "南宫一箭", "强身健体",
    "少林内力",   "青城内力", "武当内力",   "华山内力", "江湖内力", "猴子偷桃", "何处秋风",
    "胸口碎大石", "银龙出鞘", "无招胜有招", "太祖神威", "咫尺天涯"};
// Equipment special ids with a rule; 204 brings the night visitor.
inline constexpr int kEquipSpecialIds[] = {0, 200, 201, 202, 203, 204, 205};
inline constexpr int kNightVisitorSpecial = 204;

// Whether a list of names holds `name`.
template <std::size_t N>
constexpr bool Contains(const Name (&list)[N], std::string_view name) {
  for (Name entry : list) {
    if (entry == name) return true;
  }
  return false;
}

}  // namespace tolvarin::names
