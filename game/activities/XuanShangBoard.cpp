/*
 * Draws the bounties of the board from a fixed template table, words them for display and takes
 * the player's hand-ins. RefreshXuanShang empties the board and calls GetRandomThing for new
 * entries; that picks a template by quality and hands it to a Fill function, which writes targets
 * into Data and pay into Reward. Result starts as a copy of Data and counts down. Hand-ins and
 * Report go through XuanShangProgress, which pays a bounty on completion. Accept has to come
 * first, since progress counts only while a bounty is ACCEPTED.
 */
#include "game/activities/XuanShangBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/activities/ActivityState.h"
#include "game/activities/XuanShangProgress.h"
#include "game/base/ContentNames.h"
#include "game/base/MessageHelper.h"
#include "game/base/TimeData.h"
#include "game/base/UtilityHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/characters/PeopleState.h"
#include "game/items/EquipmentBase.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/TradeData.h"
#include "game/world/ScenePeople.h"
#include "game/world/WorldState.h"

namespace tolvarin {
namespace {

using engine::Random;
using Q = ObjectQuality;
using T = XuanShangType;

// These texts act as keys: the template rows, the choice of a Fill function, GetDescription and
// the hand-ins use them to recognise a bounty. XuanShangProgress matches training and wandering
// bounties by constants from ContentNames, so the texts here have to stay equal to those or such
// bounties stop advancing.
constexpr const char* kFood = "民以食为天";
constexpr const char* kCharity = "慈善事业";
constexpr const char* kEquip = "工欲善其事";
constexpr const char* kTraining = "习武之人";
constexpr const char* kWander = "游历世界";
constexpr const char* kHerbs = "绝命药师";
constexpr const char* kFish = "捕鱼达人";

TimeData Now() {
  return *WorldState::Current().Time;
}

int Clamp(int v, int lo, int hi) {
  return std::clamp(v, lo, hi);
}

const ItemBase* Item(const std::string& name) {
  return ItemCatalogue::Current().FindItem(name);
}

std::string ItemColorName(const std::string& name) {
  if (const ItemBase* item = Item(name)) return item->ColorName();
  return name;
}

// The party is searched before NpcMgr, so a companion is shown from the party's own record. A name
// found in neither place comes back unchanged.
std::string PersonColorName(const std::string& name) {
  for (const CompanionData& c : *PeopleState::Current().Party)
    if (c.Npc.Name == name) return c.Npc.ColorName();
  if (const NpcData* npc = NpcMgr::GetRtNpc(name)) return npc->ColorName();
  return name;
}

std::string ToText(int v) {
  return std::to_string(v);
}

// Exp per target is count * roll * level factor, and fame uses a coarser factor. For a level 20
// enemy, count 4 and a roll of 24, exp grows by 4 * 24 * 5 = 480 and fame by 4 * 1 = 4. The clamps
// hold low levels at factor 1 and cap high ones at 8 and 4.
bool FillBattle(XuanShangData& x) {
  const std::vector<NpcData> enemies = NpcMgr::GetEnemy(true);
  if (enemies.empty()) {
    engine::Log::Debug("bounty board: no enemies for " + x.Name + "; not made");
    return false;
  }
  // Upper bounds are exclusive, so the default is 4 to 8 per target. Battle templates not named
  // below keep these ranges.
  int cMin = 4, cMax = 9, eMin = 24, eMax = 30;
  if (x.Name == std::string("初出江湖")) {
    cMin = 5, cMax = 11, eMin = 24, eMax = 31;
  } else if (x.Name == std::string("风起云涌")) {
    cMin = 6, cMax = 12, eMin = 25, eMax = 32;
  }
  // The limit is drawn again before each pass. Passes 0 and 1 run whatever comes up, pass 2 needs
  // a 3, and pass 3 cannot run, so there are two or three targets. One enemy may be drawn twice,
  // giving two entries with the same key.
  for (int i = 0; i < Random::Range(2, 4); ++i) {
    const NpcData& e =
        enemies[static_cast<size_t>(Random::Range(0, static_cast<int>(enemies.size())))];
    const int c = Random::Range(cMin, cMax);
    x.Data.push_back({e.Name, c});
    x.Reward.exp += c * Random::Range(eMin, eMax) * Clamp(e.GetLevel() / 4, 1, 8);
    x.Reward.fame += c * Clamp(e.GetLevel() / 20, 1, 4);
  }
  return true;
}

// Count range with an exclusive upper end; Money and Exp are paid per piece.
struct GoodsRow {
  int CountMin, CountMax, Money, Exp;
};

// Merges both lists, mixes them and keeps at most 2 to 4 names. Names the catalogue lacks are
// dropped after that cut, so a bounty can end up with fewer targets; it fails only when none is
// left.
bool FillGoods(XuanShangData& x, const std::vector<std::string>& a,
               const std::vector<std::string>& b) {
  std::vector<std::string> candidates = a;
  for (const std::string& name : b)
    if (std::find(candidates.begin(), candidates.end(), name) == candidates.end())
      candidates.push_back(name);
  candidates = UtilityHelper::RandomList(candidates, 0);
  const int m = Random::Range(2, 5);
  if (static_cast<int>(candidates.size()) > m) candidates.resize(static_cast<size_t>(m));
  static const GoodsRow rows[] = {{4, 6, 40, 10},  {3, 6, 75, 15},  {3, 5, 100, 20},
                                  {0, 5, 150, 25}, {1, 4, 600, 35}, {1, 3, 1500, 50},
                                  {1, 0, 2500, 80}};
  for (const std::string& name : candidates) {
    const ItemBase* item = Item(name);
    if (item == nullptr) {
      engine::Log::Debug("bounty board: " + x.Name + " skips " + name + " (not in the catalogue)");
      continue;
    }
    const int q = std::clamp(static_cast<int>(item->Quality), 0, 6);
    const GoodsRow& row = rows[q];
    int count = 0;
    // RARE and PERFECT draw one bound first and ignore the row's count range, though pay still
    // comes from the row. RARE starts at 2 or 3 and gives 2 to 4 pieces, leaning high; PERFECT
    // ends below 2 or 3 and gives 1 or 2, leaning to 1.
    if (q == static_cast<int>(Q::RARE)) {
      count = Random::Range(Random::Range(2, 4), 5);
    } else if (q == static_cast<int>(Q::PERFECT)) {
      count = Random::Range(1, Random::Range(2, 4));
    } else {
      count = Random::Range(row.CountMin, row.CountMax);
    }
    x.Data.push_back({name, count});
    x.Reward.money += count * row.Money;
    x.Reward.exp += count * row.Exp;
  }
  return !x.Data.empty();
}

// The target is exp to be earned by one random party member, stored under that name because
// ExpGained compares it. The amount grows with the square of t: t = 1 gives 678 to 1103, t = 3
// gives 4046 to 6039. Money is 6 to 7 times the amount.
bool FillTraining(XuanShangData& x, int t) {
  const auto& party = *PeopleState::Current().Party;
  if (party.empty()) return false;
  const CompanionData& c =
      party[static_cast<size_t>(Random::Range(0, static_cast<int>(party.size())))];
  const int value = Random::Range(257, 487) + Random::Range(421, 618) * t * t;
  x.Data.push_back({c.Npc.Name, value});
  x.Reward.money = static_cast<int>(Random::Range(6.0f, 7.0f) * static_cast<float>(value));
  x.Reward.RewardAdd("能量饮料-小", Random::Range(3, 6));
  x.Reward.RewardAdd("能量饮料-中", Random::Range(1, 4));
  return true;
}

bool FillCharity(XuanShangData& x, int w, int t) {
  const int value = Random::Range(106, 352) + Random::Range(243, 368) * t * t;
  x.Data.push_back({"金钱", value});
  // The divisor shrinks as w rises, so the same donation earns more exp in a later world. w / 5 is
  // an integer division: w = 14 gives 2 and a divisor of 4.6, so 1000 money is worth 217 exp plus
  // the flat 50 to 149.
  const float divisor = static_cast<float>(w / 5) * -0.2f + 5.0f;
  x.Reward.exp = static_cast<int>(static_cast<float>(value) / divisor) + Random::Range(50, 150);
  x.Reward.RewardAdd("小包裹", Random::Range(1, 4));
  // The chance of the better parcel rises with w: 0.4 at 0, 0.5 at 20.
  if (Random::Value() < static_cast<float>(w) / 200.0f + 0.4f) {
    x.Reward.RewardAdd("普通的包裹", Random::Range(1, 3));
  } else {
    x.Reward.RewardAdd("小包裹", Random::Range(1, 3));
  }
  return true;
}

struct EquipRow {
  int CountMin, CountMax, MoneyMin, MoneyMax, ExpMin, ExpMax;
};

// Picks distinct qualities, each with its own count and pay. Quality 2 joins the pool from w = 10
// and quality 3 from w = 20.
bool FillEquip(XuanShangData& x, int w) {
  std::vector<int> pool = {0, 1};
  if (w > 9) pool.push_back(2);
  if (w > 19) pool.push_back(3);
  static const EquipRow rows[] = {{4, 7, 150, 200, 50, 70},
                                  {3, 7, 220, 260, 70, 90},
                                  {2, 6, 550, 600, 130, 160},
                                  {2, 6, 1400, 1500, 210, 250}};
  const int k = Random::Range(2, 4);
  // Erasing each drawn quality keeps the keys unique. Below w = 10 the pool holds just two, so the
  // empty check ends the loop even when k is 3.
  for (int i = 0; i < k && !pool.empty(); ++i) {
    const size_t at = static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())));
    const int q = pool[at];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    const EquipRow& row = rows[q];
    const int count = Random::Range(row.CountMin, row.CountMax);
    // The key is the quality number as text; GetDescription parses it back, and DonatableEquips
    // and DonateEquip build the same text to find the entry.
    x.Data.push_back({ToText(q), count});
    x.Reward.money += count * Random::Range(row.MoneyMin, row.MoneyMax);
    x.Reward.exp += count * Random::Range(row.ExpMin, row.ExpMax);
  }
  return true;
}

// The target is a number of seconds, which XuanShangProgress::Tick counts down by one per call. At
// w = 10 the factor is 2, giving 110 to 141; from w = 20 the factor stays at 4.
bool FillWander(XuanShangData& x, int w) {
  const int value = Random::Range(10, 24) + Random::Range(50, 60) * Clamp(w / 5, 1, 4);
  x.Data.push_back({"在线时间", value});
  x.Reward.exp = Random::Range(50, 80) +
                 static_cast<int>(Random::Range(5.0f, 7.0f) * static_cast<float>(value));
  x.Reward.RewardAdd("钱包", Random::Range(2, 5));
  if (Random::Value() < static_cast<float>(w) / 200.0f + 0.4f)
    x.Reward.RewardAdd("刮刮乐", Random::Range(3, 6));
  return true;
}

struct FoodRow {
  int CountMin, CountMax, PriceMin, PriceMax;
};

// Picks a food or wine from the shop templates, then a giver. An item offered in several matching
// slots is listed once per slot and so is drawn more often. Failing at the giver is harmless to
// the board, because the half-filled x is discarded by GetRandomThing.
bool FillFood(XuanShangData& x, const std::vector<XuanShangData>& board) {
  std::vector<const ItemBase*> goods;
  if (const std::vector<TradeData>* shops = ActivityState::Current().TradeTemplates) {
    for (const TradeData& shop : *shops) {
      for (const TradeSlotData& slot : shop.Slots) {
        if (slot.Type != 0 || slot.PriceType != 0) continue;
        const ItemBase* item = Item(slot.Name);
        if (item && (item->SubType == ItemSubType::Food || item->SubType == ItemSubType::Wine))
          goods.push_back(item);
      }
    }
  }
  if (goods.empty()) {
    engine::Log::Debug("bounty board: no food in the shops for 民以食为天; not made");
    return false;
  }
  const ItemBase& item =
      *goods[static_cast<size_t>(Random::Range(0, static_cast<int>(goods.size())))];
  static const FoodRow rows[] = {{2, 5, 250, 300},  {2, 5, 400, 500},   {2, 4, 800, 900},
                                 {2, 4, 800, 900},  {2, 4, 1500, 1600}, {1, 3, 3000, 3500},
                                 {1, 3, 5000, 6000}};
  const FoodRow& row = rows[std::clamp(static_cast<int>(item.Quality), 0, 6)];
  const int count = Random::Range(row.CountMin, row.CountMax);
  const int price = Random::Range(row.PriceMin, row.PriceMax);
  // Money is the unit price times the count, and exp follows from it: 4 pieces at 250 pay 1000
  // money and 500 to 600 exp, plus 100 to 199.
  x.Reward.money = price * count;
  x.Reward.exp = Random::Range(100, 200) +
                 static_cast<int>(Random::Range(0.5f, 0.6f) * static_cast<float>(x.Reward.money));
  // A giver is free when no other food bounty on the board has them.
  std::vector<std::string> taken;
  for (const XuanShangData& other : board)
    if (other.Name == kFood && !other.Data.empty()) taken.push_back(other.Data[0].Key);
  const std::vector<NpcData*> givers = ScenePeople::GetAllSceneNpc(taken);
  if (givers.empty()) {
    engine::Log::Debug("bounty board: no free giver for 民以食为天; not made");
    return false;
  }
  const NpcData& giver =
      *givers[static_cast<size_t>(Random::Range(0, static_cast<int>(givers.size())))];
  // The order is fixed: entry 0 names the giver and entry 1 holds the item. The giver's 0 marks it
  // as no target, so CheckState skips it, and XuanShangMin books the food on index 1.
  x.Data.push_back({giver.Name, 0});
  x.Data.push_back({item.Name, count});
  return true;
}

std::vector<std::string> Names(const auto& list) {
  std::vector<std::string> out;
  for (auto name : list)
    out.emplace_back(name);
  return out;
}

}  // namespace

// Battle rows are filled by Type, the others by Name, so a new row that is not a battle also needs
// a branch in GetRandomThing.
const std::vector<XuanShangBoard::Template>& XuanShangBoard::Templates() {
  static const std::vector<Template> table = {
      {kHerbs, Q::NORMAL, T::Adventure, 12, 15},     {kFish, Q::NORMAL, T::Adventure, 12, 15},
      {"小试牛刀", Q::NORMAL, T::Battle, 12, 15},    {kCharity, Q::GOOD, T::Other, 16, 23},
      {kFood, Q::GOOD, T::Require, 14, 16},          {kTraining, Q::GOOD, T::Adventure, 12, 15},
      {"初出江湖", Q::GOOD, T::Battle, 14, 17},      {kEquip, Q::NICE, T::Require, 12, 15},
      {kWander, Q::NICE, T::Other, 18, 21},          {"风起云涌", Q::NICE, T::Battle, 16, 18},
      {"经验宝宝", Q::RARE, T::Adventure, 16, 19},   {"挂机狂魔", Q::RARE, T::Other, 20, 23},
      {"龙争虎斗", Q::RARE, T::Battle, 16, 19},      {"热心市民", Q::EPIC, T::Require, 15, 18},
      {"扬名立万", Q::EPIC, T::Battle, 15, 18},      {"我的大学", Q::LEGENDARY, T::Other, 15, 18},
      {"纵横四海", Q::LEGENDARY, T::Battle, 15, 18},
  };
  return table;
}

const QualityWalk::Weights& XuanShangBoard::QualityWeights() {
  static const QualityWalk::Weights weights = {{Q::NORMAL, 0.39f}, {Q::GOOD, 0.291f},
                                               {Q::NICE, 0.31f},   {Q::RARE, 0.0f},
                                               {Q::EPIC, 0.0f},    {Q::LEGENDARY, 0.0f}};
  return weights;
}

// Exclusive upper ends give 5 to 7 bounties up to level 4, 6 or 7 up to 9, 6 to 8 up to 19, and 7
// or 8 above.
int XuanShangBoard::GetXuanShangCount(int w) {
  if (w <= 4) return Random::Range(5, 8);
  if (w <= 9) return Random::Range(6, 8);
  if (w <= 19) return Random::Range(6, 9);
  return Random::Range(7, 9);
}

// Draws a quality first and then a template evenly within it, so adding a template thins out its
// own quality without changing the others. The board argument is used only to keep food givers
// apart.
std::optional<XuanShangData> XuanShangBoard::GetRandomThing(
    int w, const std::vector<XuanShangData>& board) {
  const ObjectQuality quality = QualityWalk::Pick(QualityWeights());
  std::vector<const Template*> pool;
  for (const Template& t : Templates())
    if (t.Quality == quality) pool.push_back(&t);
  if (pool.empty()) return std::nullopt;
  const Template& tpl = *pool[static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())))];
  XuanShangData x;
  x.Name = tpl.Name;
  x.Quality = tpl.Quality;
  x.Type = tpl.Type;
  x.Time = Random::Range(tpl.TimeMin, tpl.TimeMax);
  const int t = Clamp(w / 5, 1, 6);
  // A std::string makes the comparisons below go by text; comparing two const char pointers would
  // compare addresses.
  const std::string name = tpl.Name;
  bool made = false;
  if (tpl.Type == T::Battle) {
    made = FillBattle(x);
  } else if (name == kHerbs) {
    made = FillGoods(x, Names(names::kHerbsA), Names(names::kHerbsB));
  } else if (name == kFish) {
    made = FillGoods(x, Names(names::kFishA), Names(names::kFishB));
  } else if (name == kTraining) {
    made = FillTraining(x, t);
  } else if (name == kCharity) {
    made = FillCharity(x, w, t);
  } else if (name == kEquip) {
    made = FillEquip(x, w);
  } else if (name == kWander) {
    made = FillWander(x, w);
  } else if (name == kFood) {
    made = FillFood(x, board);
  }
  if (!made) return std::nullopt;
  // Added rather than assigned, because FillBattle has already put fame per target here.
  x.Reward.fame += static_cast<int>(x.Quality) + 4;
  // The table's hours are halved values: a drawn 12 to 14 becomes a limit of 24, 26 or 28 hours.
  x.Time *= 2;
  // Has to follow the Fill call, since Result must match Data entry by entry for progress and
  // completion to work.
  x.Result = x.Data;
  return x;
}

void XuanShangBoard::RefreshXuanShang() {
  ActivityState& state = ActivityState::Current();
  std::vector<XuanShangData>& board = *state.XuanShangs;
  // The penalty has to be taken before the board is cleared. It applies to each ACCEPTED bounty,
  // whether or not its deadline has passed.
  for (const XuanShangData& x : board)
    if (x.State == MissionState::ACCEPTED) MyHelper::AddFame(OverdueFame, true);
  *state.XuanShangTime = Now().AddHour(RefreshHours);
  board.clear();
  const int n = GetXuanShangCount(state.WorldLevel());
  // Each attempt either adds one or finds its template cannot be filled; the board then holds
  // fewer rather than drawing forever. A few spare attempts let an unlucky draw pass.
  const int attempts = n * 4;
  // Drawn into a separate list that is also passed to GetRandomThing, so the giver check sees the
  // bounties of this refresh. Replacing the board ends the life of the old entries; no reference
  // to one may be kept across a refresh.
  std::vector<XuanShangData> fresh;
  for (int i = 0; i < attempts && static_cast<int>(fresh.size()) < n; ++i) {
    if (auto x = GetRandomThing(state.WorldLevel(), fresh)) fresh.push_back(std::move(*x));
  }
  board = std::move(fresh);
  MessageHelper::ShowInfo("委托已刷新");
}

bool XuanShangBoard::RefreshIfDue() {
  if (*ActivityState::Current().XuanShangTime > Now()) return false;
  RefreshXuanShang();
  return true;
}

std::string XuanShangBoard::Title() {
  const TimeData next = *ActivityState::Current().XuanShangTime;
  const TimeData now = Now();
  // A refresh that is already due shows 0 instead of a negative number.
  const int hours = next > now ? next.TotalHour() - now.TotalHour() : 0;
  return "委托板(刷新时间:" + std::to_string(hours) + "小时)";
}

// Builds one piece of text per target, each ending in a comma, with the wording chosen by type or
// name. A bounty that matches no branch gives an empty text.
std::string XuanShangBoard::GetDescription(const XuanShangData& x) {
  std::string s;
  // Progress is target minus remainder: a target of 8 with 3 left shows 5/8. Without a Result
  // entry the full target counts as left, so 0 is shown.
  auto done = [&](size_t i) {
    const int left = i < x.Result.size() ? x.Result[i].Value : x.Data[i].Value;
    return ToText(x.Data[i].Value - left);
  };
  const std::string name = x.Name;
  if (x.Type == T::Battle) {
    for (size_t i = 0; i < x.Data.size(); ++i)
      s += x.Data[i].Key + ":" + done(i) + "/" + ToText(x.Data[i].Value) + ",";
  } else if (name == kTraining && !x.Data.empty()) {
    s = "角色[" + PersonColorName(x.Data[0].Key) + "]获得经验:(" + done(0) + "/" +
        ToText(x.Data[0].Value) + "),";
  } else if (name == kCharity && !x.Data.empty()) {
    s = "捐赠金钱:(" + done(0) + "/" + ToText(x.Data[0].Value) + "),";
  } else if (name == kEquip) {
    s = "捐赠装备:";
    for (size_t i = 0; i < x.Data.size(); ++i) {
      const int q = std::atoi(x.Data[i].Key.c_str());
      s += InventoryMgr::QualityColorName(static_cast<ObjectQuality>(q)) + "装备(" + done(i) + "/" +
           ToText(x.Data[i].Value) + "),";
    }
  } else if (name == kFish || name == kHerbs) {
    s = name == kFish ? "钓鱼获得:" : "采药获得:";
    for (size_t i = 0; i < x.Data.size(); ++i)
      s += x.Data[i].Key + "(" + done(i) + "/" + ToText(x.Data[i].Value) + "),";
  } else if (name == kWander) {
    for (size_t i = 0; i < x.Data.size(); ++i)
      s += x.Data[i].Key + "(秒):" + done(i) + "/" + ToText(x.Data[i].Value) + ",";
  } else if (name == kFood && x.Data.size() >= 2) {
    s = "给[" + PersonColorName(x.Data[0].Key) + "]:" + ItemColorName(x.Data[1].Key) + "*" +
        ToText(x.Data[1].Value) + ",";
  }
  // Drops the last comma. pop_back removes a single byte, so the separator has to stay an ASCII
  // comma; a full-width one would be cut in the middle.
  if (!s.empty()) s.pop_back();
  return s;
}

bool XuanShangBoard::IsOverdue(const XuanShangData& bounty) {
  return IsOverdue(bounty, Now());
}

bool XuanShangBoard::IsOverdue(const XuanShangData& bounty, const TimeData& now) {
  return bounty.EndTime < now;
}

// The deadline runs from this moment, with Time already doubled by GetRandomThing. Calling it
// again would restart the limit.
void XuanShangBoard::Accept(XuanShangData& bounty) {
  bounty.State = MissionState::ACCEPTED;
  bounty.EndTime = Now().AddHour(bounty.Time);
}

std::string XuanShangBoard::RemainText(const XuanShangData& bounty) {
  // Tested before the deadline, because a completed bounty keeps its EndTime and would otherwise
  // turn overdue later.
  if (bounty.State == MissionState::COMPLETED) return "已完成";
  if (IsOverdue(bounty)) return "<color=red>已超时</color>";
  return (bounty.EndTime - Now()).ToString();
}

std::string XuanShangBoard::LimitText(const XuanShangData& bounty) {
  return "时限:\n" + TimeData::Parse(bounty.Time).ToString();
}

std::string XuanShangBoard::DetailText(const XuanShangData& bounty) {
  return "目标:\n" + GetDescription(bounty) + "\n奖励:\n" + bounty.Reward.GetRewardMeg();
}

// Tests state and name only; DonateMoney and DonatableEquips check the deadline themselves.
bool XuanShangBoard::HasHandIn(const XuanShangData& bounty) {
  return bounty.State == MissionState::ACCEPTED &&
         (bounty.Name == kCharity || bounty.Name == kEquip);
}

bool XuanShangBoard::DonateMoney(XuanShangData& bounty) {
  if (bounty.State != MissionState::ACCEPTED || bounty.Data.empty()) return false;
  // Checked before any money moves: after the deadline CheckState refuses to complete, so a
  // payment would bring no reward.
  if (IsOverdue(bounty)) {
    MessageHelper::ShowInfo("委托已超时！");
    return false;
  }
  // The full target is paid in one go, which brings entry 0 to zero and completes the bounty. The
  // ACCEPTED test above then turns down a second payment.
  const int money = bounty.Data[0].Value;
  if (!MyHelper::CheckMoney(static_cast<float>(money), true)) return false;
  MyHelper::AddMoney(static_cast<float>(-money), true);
  XuanShangProgress::UpdateResult(bounty, 0, money);
  return true;
}

// The pointers lead into the backpack's slots, so they hold only until those slots change; use
// them before removing a piece.
std::vector<const EquipmentBase*> XuanShangBoard::DonatableEquips(const XuanShangData& bounty) {
  std::vector<const EquipmentBase*> out;
  if (bounty.State != MissionState::ACCEPTED || IsOverdue(bounty)) return out;
  for (const EquipSlot& slot : PeopleState::Current().Player().Backpack.EquipSlots) {
    const EquipmentBase& e = slot.Equip;
    if (e.EquipNpcId != -1) continue;
    for (size_t i = 0; i < bounty.Data.size() && i < bounty.Result.size(); ++i) {
      if (bounty.Result[i].Key == ToText(static_cast<int>(e.Quality)) &&
          bounty.Result[i].Value > 0) {
        out.push_back(&e);
        // One matching entry is enough; stopping here keeps a piece from being listed twice.
        break;
      }
    }
  }
  return out;
}

// Takes nothing from the bag and tests nothing itself. If no entry of that quality is still open,
// the count has no effect.
void XuanShangBoard::DonateEquip(XuanShangData& bounty, ObjectQuality quality) {
  XuanShangProgress::UpdateResult(bounty, ToText(static_cast<int>(quality)), 1);
}

bool XuanShangBoard::XuanShangMin(const std::string& itemName, int num, const std::string& giver) {
  ActivityState& state = ActivityState::Current();
  // Only an open food bounty of this giver takes the food: once overdue nothing is taken.
  std::vector<XuanShangData*> open;
  for (XuanShangData& x : *state.XuanShangs) {
    if (x.Name == kFood && x.State == MissionState::ACCEPTED && !IsOverdue(x) && !x.Data.empty() &&
        x.Data[0].Key == giver)
      open.push_back(&x);
  }
  // Leaving before the item check means that a giver without an open bounty costs the player
  // nothing.
  if (open.empty()) {
    engine::Log::Debug("XuanShangMin: no open food bounty for " + giver);
    return false;
  }
  if (!InventoryMgr::ItemCheck(itemName, num, true)) return false;
  InventoryMgr::AddItem(itemName, -num, true);
  // The food is taken once, yet each open bounty of the giver is credited with the full num.
  for (XuanShangData* x : open)
    XuanShangProgress::UpdateResult(*x, 1, num);
  return true;
}

// Does nothing when no game is running, so callers need no check of their own. Each bounty of that
// name gets the full value, and those not ACCEPTED ignore it.
void XuanShangBoard::Report(const char* bountyName, const std::string& key, int value) {
  ActivityState* state = ActivityState::TryCurrent();
  if (state == nullptr || state->XuanShangs == nullptr) return;
  for (XuanShangData& x : *state->XuanShangs)
    if (x.Name == bountyName) XuanShangProgress::UpdateResult(x, key, value);
}

}  // namespace tolvarin
