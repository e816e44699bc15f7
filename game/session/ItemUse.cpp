/*
 * Carries out the use of an item from the backpack. UseItem reads and checks the known effects
 * before it changes anything, learns recipes, and then either applies the remaining effects at
 * once or opens a picker whose callback applies them to the chosen party member. The item is taken
 * after its effects were applied or started, and a book of subtype Null stays in the backpack.
 * Random money and random finds depend on a tier that the effect's value supplies.
 */
#include "game/session/ItemUse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/Resources.h"
#include "game/activities/MixManager.h"
#include "game/base/GamePresenter.h"
#include "game/base/MessageHelper.h"
#include "game/battle/BattleRewardData.h"
#include "game/battle/OtherMgr.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/characters/PeopleState.h"
#include "game/dialogue/Teaching.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/session/GameMgr.h"
#include "game/skills/SkillManager.h"

namespace tolvarin {

namespace {

using Table = engine::OrderedMap<std::string, float>;

// One effect as checked: its key, its text and the number read from it.
struct Effect {
  std::string Key;
  std::string Value;
  // Filled for float and integer effects. For names and plain text both numbers stay 0 and Value
  // is what counts.
  float Number = 0;
  int Integer = 0;
};

enum class Read { Float, Integer, SkillName, GongFaName, ItemName, TitleName, Text };

// The keys this use knows and how their value is read; an unknown key is skipped.
std::optional<Read> ReadOf(const std::string& key) {
  // A key added here also needs a branch in ApplyCommon, or a place in NeedsChoice and
  // ApplyChosen. Without one, ApplyCommon would still count it as applied and the item would be
  // used up for nothing.
  static const std::pair<const char*, Read> kKeys[] = {
      {"学习食谱", Read::Text},      {"学习配方", Read::Text},       {"学习图纸", Read::Text},
      {"学习武功", Read::SkillName}, {"学习功法", Read::GongFaName}, {"增加经验", Read::Float},
      {"回复生命", Read::Float},     {"回复内力", Read::Float},      {"回复体力", Read::Integer},
      {"增加体质", Read::Float},     {"增加灵敏", Read::Float},      {"增加力量", Read::Float},
      {"增加魅力", Read::Float},     {"增加生命", Read::Float},      {"增加内力", Read::Float},
      {"彩票", Read::Integer},       {"包裹", Read::Integer},        {"钱包", Read::Integer},
      {"随机装备", Read::Integer},   {"随机武器", Read::Integer},    {"增加金钱", Read::Integer},
      {"增加声望", Read::Integer},   {"增加物品", Read::ItemName},   {"获得称号", Read::TitleName},
  };
  for (const auto& [k, r] : kKeys) {
    if (key == k) return r;
  }
  return std::nullopt;
}

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  // For " 12\t" the first kept character is at 1 and the last at 2, so the length is 2 - 1 + 1 = 2
  // and "12" remains.
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The whole trimmed text must be a number: "1.5x" fails because reading stops before the x.
// Infinity and NaN can be read but are refused as not finite. The output may have been written
// even when the result is false, so callers must test the result.
bool ParseFloat(const std::string& text, float& out) {
  const std::string t = Trimmed(text);
  if (t.empty()) return false;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  return ec == std::errc{} && ptr == t.data() + t.size() && std::isfinite(out);
}

bool ParseInt(const std::string& text, int& out) {
  const std::string t = Trimmed(text);
  if (t.empty()) return false;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  // "3.5" fails here because reading stops at the point, and a number too large for int fails
  // through the error code.
  return ec == std::errc{} && ptr == t.data() + t.size();
}

// The attribute an elixir key raises.
const char* AttributeOf(const std::string& key) {
  // The right-hand names are the ones OnAddProSelect compares with. NeedsChoice relies on the null
  // result to tell that a key raises no attribute.
  static const std::pair<const char*, const char*> kAttributes[] = {
      {"增加体质", "体质"}, {"增加灵敏", "灵敏"}, {"增加力量", "力量"},
      {"增加魅力", "魅力"}, {"增加生命", "生命"}, {"增加内力", "内力"}};
  for (const auto& [k, a] : kAttributes) {
    if (key == k) return a;
  }
  return nullptr;
}

// Checks every effect; nullopt (with the reason logged) when a value is unusable.
std::optional<std::vector<Effect>> Check(const ItemBase& item) {
  // One unusable value refuses the whole item, so no item is applied by halves. An item with
  // unknown keys alone gives an empty list, which is not a failure.
  std::vector<Effect> effects;
  for (const StringToString& pair : item.Effect) {
    const std::optional<Read> read = ReadOf(pair.Key);
    if (!read) continue;
    Effect e{pair.Key, pair.Value, 0, 0};
    bool ok = true;
    switch (*read) {
      case Read::Float:
        ok = ParseFloat(pair.Value, e.Number);
        break;
      case Read::Integer:
        ok = ParseInt(pair.Value, e.Integer);
        e.Number = static_cast<float>(e.Integer);
        break;
      case Read::SkillName:
        // Only the existence of the name is tested; the effect keeps the name and it is looked up
        // again when applied.
        ok = SkillManager::GetSkillByName(pair.Value) != nullptr;
        break;
      case Read::GongFaName:
        ok = SkillManager::GetGFByName(pair.Value) != nullptr;
        break;
      case Read::ItemName:
        ok = InventoryMgr::GetItem(pair.Value) != nullptr;
        break;
      case Read::TitleName:
        ok = NpcMgr::GetTitle(pair.Value) != nullptr;
        break;
      // Any text passes. UseItem later compares a recipe's value with "1".
      case Read::Text:
        break;
    }
    if (!ok) {
      engine::Log::Debug("UseItem: " + item.Name + " has the unusable value \"" + pair.Value +
                         "\" for " + pair.Key);
      return std::nullopt;
    }
    effects.push_back(std::move(e));
  }
  return effects;
}

bool IsRecipe(const Effect& e) {
  return e.Key == "学习食谱" || e.Key == "学习配方" || e.Key == "学习图纸";
}

// These effects change one person. ApplyCommon skips exactly what this accepts, and ApplyChosen
// handles it.
bool NeedsChoice(const Effect& e) {
  return e.Key == "学习武功" || e.Key == "学习功法" || e.Key == "获得称号" ||
         AttributeOf(e.Key) != nullptr;
}

// A progress bar, then the draw; without a screen the draw comes at once.
void AfterProgress(const std::string& tip, std::function<void()> action) {
  // The action may run after the caller has returned, so callers capture the tier or type by value
  // and no reference to the effect.
  if (!GamePresenter::Current().ShowProgress(tip, 1.0f, action)) action();
}

void Heal(const Effect& e, bool mp) {
  for (CompanionData* c : CompanionMgr::GetEquipedCompanion()) {
    NpcData& n = c->Npc;
    const float max = mp ? n.MaxMp : n.MaxHp;
    // A number below 1 is a share of the maximum: 0.3 with a maximum of 200 heals 60, while 50
    // heals 50 points. Exactly 1 means one point.
    const float amount = e.Number < 1 ? e.Number * max : e.Number;
    if (mp) {
      n.SetMp(n.GetMp() + amount);
    } else {
      n.SetHp(n.GetHp() + amount);
    }
    // The message gives the computed amount, not a difference read back from the person.
    MessageHelper::ShowInfo(n.Name + (mp ? "内力回复" : "生命回复") + MyHelper::NumText(amount),
                            1.5f);
  }
}

// Every effect that needs nobody chosen; returns whether one was applied.
bool ApplyCommon(const std::vector<Effect>& effects) {
  bool applied = false;
  for (const Effect& e : effects) {
    if (NeedsChoice(e)) continue;
    applied = true;
    const std::string& k = e.Key;
    if (k == "增加经验") {
      for (CompanionData* c : CompanionMgr::GetEquipedCompanion()) {
        // Each equipped companion gets the full number; it is not divided among them.
        MyHelper::AddExp(e.Number, c->Npc, true);
      }
    } else if (k == "回复生命" || k == "回复内力") {
      Heal(e, k == "回复内力");
    } else if (k == "回复体力") {
      MyHelper::AddTp(e.Integer, true);
    } else if (k == "彩票" || k == "钱包") {
      const int tier = e.Integer;
      // Both keys draw from RandomMoney and differ only in the text beside the progress bar.
      AfterProgress(k == "彩票" ? "等待结果中……" : "打开钱包中……",
                    [tier] { ItemUse::RandomMoney(tier); });
    } else if (k == "包裹") {
      const int tier = e.Integer;
      AfterProgress("翻东西中……", [tier] { ItemUse::RandomItem(tier); });
    } else if (k == "随机装备") {
      const int type = e.Integer;
      AfterProgress("生成装备中……", [type] { InventoryMgr::RandomEquip(type); });
    } else if (k == "随机武器") {
      const int type = e.Integer;
      AfterProgress("生成武器中……", [type] { InventoryMgr::RandomWeapon(type); });
    } else if (k == "增加金钱") {
      MyHelper::AddMoney(static_cast<float>(e.Integer), true);
    } else if (k == "增加声望") {
      MyHelper::AddFame(e.Integer, true);
    } else if (k == "增加物品") {
      InventoryMgr::AddItem(e.Value, 1, true, "");
    }
  }
  return applied;
}

void ApplyChosen(const std::vector<Effect>& effects, NpcData& person) {
  Table table;
  for (const Effect& e : effects) {
    if (e.Key == "学习武功") {
      Teaching::TeachSkill(e.Value, 0, person, false);
    } else if (e.Key == "学习功法") {
      Teaching::TeachGongFa(e.Value, 0, person);
    } else if (e.Key == "获得称号") {
      NpcMgr::AddTitle(e.Value, person);
    } else if (const char* attribute = AttributeOf(e.Key)) {
      // The first value for an attribute wins: with 2 and then 5 for the same key, the table keeps
      // 2.
      if (!table.Contains(attribute)) table.Set(attribute, e.Number);
    }
  }
  if (!table.Empty()) ItemUse::OnAddProSelect(person, table);
}

void TakeOne(const ItemBase& item) {
  // Taking is adding a count of -1 under the item's name.
  InventoryMgr::AddItem(item.Name, -1, true, "");
}

}  // namespace

bool ItemUse::HaveBook(const std::string& name) {
  // The path test comes first, so a name that does not make a safe resource path is never looked
  // up.
  return engine::Resources::IsSafeResourcePath("Books/" + name) &&
         engine::Resources::Exists("Books/" + name, engine::Resources::TextExtensions());
}

ItemUse::Outcome ItemUse::UseItem(const ItemBase& item) {
  if (InventoryMgr::GetItemNum(item.Name) < 1) return Outcome::CannotUse;
  const std::optional<std::vector<Effect>> checked = Check(item);
  if (!checked) {
    MessageHelper::ShowInfo("无法使用");
    return Outcome::CannotUse;
  }
  bool read = false;
  if (item.ItemType == ItemType::BOOK && HaveBook(item.Name)) {
    // Read, whether or not the reader is on screen yet.
    if (!GamePresenter::Current().OpenWindow("BookWindow")) {
      engine::Log::Debug("UseItem: no book reader for " + item.Name);
    }
    // Counts as a use, so a book with no other effect is not turned down with a message below.
    read = true;
  }
  const bool keep = item.ItemType == ItemType::BOOK && item.SubType == ItemSubType::Null;

  // A recipe already known keeps its item, whatever else it holds.
  bool learned = false;
  for (const Effect& e : *checked) {
    if (!IsRecipe(e)) continue;
    // Recipes come before all other effects, so a refusal here means no money, healing or choice
    // follows. Recipes of this item learned earlier in the loop stay learned.
    if (!LearnRecipe(item, e.Key, Trimmed(e.Value) == "1")) return Outcome::Kept;
    learned = true;
  }
  std::vector<Effect> effects;
  // Recipes are finished by now. Left in the list, they would count as applied in ApplyCommon
  // without doing anything.
  std::copy_if(checked->begin(), checked->end(), std::back_inserter(effects),
               [](const Effect& e) { return !IsRecipe(e); });

  const bool choice = std::any_of(effects.begin(), effects.end(), NeedsChoice);
  if (!choice) {
    // ApplyCommon must stand on the left: with learned first, a true value would cut the
    // expression short and the other effects would never run.
    const bool applied = ApplyCommon(effects) || learned;
    if (!applied && !read) {
      MessageHelper::ShowInfo("无法使用");
      return Outcome::CannotUse;
    }
    if (keep) return Outcome::Kept;
    // A draw behind a progress bar may still be pending when the item is taken.
    TakeOne(item);
    return Outcome::Used;
  }

  // Who may be chosen: every member of the party who can learn all the item teaches.
  std::vector<std::string> names;
  std::string title;
  for (const Effect& e : effects) {
    // The first effect that needs a person decides the title. An item that teaches a skill and
    // then raises an attribute asks who shall learn the skill.
    if (!title.empty() || !NeedsChoice(e)) continue;
    if (e.Key == "学习武功") title = "选择要学会武功的角色";
    if (e.Key == "学习功法") title = "选择要学会功法的角色";
    if (e.Key == "获得称号") title = "选择要获得称号的角色";
    if (AttributeOf(e.Key) != nullptr) title = "选择要应用的角色";
  }
  for (const CompanionData& c : *PeopleState::Current().Party) {
    // Someone who already knows one of two skills taught is left out altogether. Titles and
    // attributes exclude nobody.
    const bool fits = std::all_of(effects.begin(), effects.end(), [&](const Effect& e) {
      if (e.Key == "学习武功") return !Teaching::KnowsSkill(c.Npc, e.Value);
      if (e.Key == "学习功法") return !Teaching::KnowsGongFa(c.Npc, e.Value);
      return true;
    });
    if (fits) names.push_back(c.Npc.Name);
  }
  if (names.empty()) {
    MessageHelper::ShowInfo("没有可以选择的角色");
    return Outcome::Kept;
  }
  // The callback may run after UseItem has returned, when the caller's item may be gone, so it
  // works on its own copies.
  const ItemBase copy = item;
  const bool shown = GamePresenter::Current().PickPerson(
      title, names,
      [copy, effects, names](std::size_t index) {
        if (index >= names.size()) return;
        // The backpack may have changed while the picker was open.
        if (InventoryMgr::GetItemNum(copy.Name) < 1) return;
        // The person is looked up again by name, because a pointer taken before the picker opened
        // could be stale. If nobody by that name is left, nothing is applied and the item stays.
        NpcData* person = nullptr;
        for (CompanionData& c : *PeopleState::Current().Party) {
          if (c.Npc.Name == names[index]) person = &c.Npc;
        }
        if (person == nullptr) return;
        // The common effects wait for the choice as well, so closing the picker neither applies
        // them nor costs the item.
        ApplyCommon(effects);
        ApplyChosen(effects, *person);
        if (!(copy.ItemType == ItemType::BOOK && copy.SubType == ItemSubType::Null)) TakeOne(copy);
      },
      [] {});
  if (!shown) return Outcome::Kept;
  // Whether the item is taken is settled later in the callback, so the caller must not count it as
  // used yet.
  return Outcome::Choosing;
}

void ItemUse::OnAddProSelect(NpcData& npc, const Table& table) {
  for (const auto& [name, value] : table) {
    if (value == 0) return;
    float amount = value;
    // The five whole-number attributes drop the fraction toward zero: 2.7 adds 2 and -2.7 takes 2
    // away. The message shows the whole number too.
    const int whole = static_cast<int>(std::trunc(value));
    if (name == "灵敏") {
      npc.Agile += whole;
      amount = static_cast<float>(whole);
    } else if (name == "力量") {
      npc.Force += whole;
      amount = static_cast<float>(whole);
    } else if (name == "体质") {
      npc.Strength += whole;
      amount = static_cast<float>(whole);
    } else if (name == "悟性") {
      npc.Genius += whole;
      amount = static_cast<float>(whole);
    } else if (name == "魅力") {
      npc.Charm += whole;
      amount = static_cast<float>(whole);
    } else if (name == "生命") {
      // A value smaller than 1 in size is a share of the maximum. With Hp 120, MaxHp 300 and value
      // 0.1 the amount is 30: MaxHp becomes 330 and SetHp is given 150.
      if (std::fabs(value) < 1) amount = value * npc.MaxHp;
      const float hp = npc.GetHp();
      npc.MaxHp += amount;
      npc.SetHp(hp + amount);
    } else if (name == "内力") {
      if (std::fabs(value) < 1) amount = value * npc.MaxMp;
      const float mp = npc.GetMp();
      npc.MaxMp += amount;
      npc.SetMp(mp + amount);
    } else {
      // An unknown attribute name changes nothing and shows no message; the rest of the table is
      // still applied.
      continue;
    }
    const std::string text = MyHelper::NumText(amount);
    MessageHelper::ShowInfo(npc.Name + name + (amount >= 0 ? "+" : "") + text, 1.5f);
  }
}

int ItemUse::RandomMoney(int tier) {
  struct Chance {
    float rate;
    int money;
  };
  // The entries are rolled in order and the first success ends the walk, so a later entry counts
  // only after the earlier ones missed. If Rate succeeds with the given probability, 400 comes up
  // in 0.99 * 0.05, or 4.95 percent of draws, and about 62 percent of draws win nothing.
  static const Chance kTier0[] = {{0.01f, 1000}, {0.05f, 400}, {0.175f, 200}, {0.2f, 100}};
  static const Chance kTier1[] = {
      {0.01f, 3000}, {0.02f, 1000}, {0.06f, 500}, {0.2f, 300}, {0.2f, 200}};
  int money = 0;
  const auto walk = [&](const auto& chances) {
    for (const Chance& c : chances) {
      if (MyHelper::Rate(c.rate)) {
        money = c.money;
        return;
      }
    }
  };
  // A tier outside 0 to 3 matches none of these lines, so money stays 0 and the player is told
  // that nothing was won.
  if (tier == 0) walk(kTier0);
  if (tier == 1) walk(kTier1);
  if (tier == 2) money = engine::Random::Range(50, 121);
  if (tier == 3) money = engine::Random::Range(120, 301);
  if (money > 0) {
    MyHelper::AddMoney(static_cast<float>(money), true);
  } else {
    MessageHelper::ShowInfo("你没有获得任何金钱……", 1.5f);
  }
  return money;
}

void ItemUse::RandomItem(int tier) {
  // Grouped by quality because the weights below are keyed by quality too.
  engine::OrderedMap<ObjectQuality, std::vector<const ItemBase*>> pools;
  for (const ItemBase* item : InventoryMgr::GetItemsByType(ItemType::CONSUME)) {
    pools[item->Quality].push_back(item);
  }
  for (const ItemBase* item : InventoryMgr::GetItemsByType(ItemType::MATERIAL)) {
    pools[item->Quality].push_back(item);
  }
  for (auto& [quality, pool] : pools) {
    // Items that raise one of these four attributes are kept out of the finds. This runs before
    // the next group is added, so it does not filter that group, and it can leave a pool empty.
    pool.erase(
        std::remove_if(pool.begin(), pool.end(),
                       [](const ItemBase* i) {
                         for (const char* k : {"增加体质", "增加力量", "增加灵敏", "增加魅力"}) {
                           if (i->GetEffect(k) != nullptr) return true;
                         }
                         return false;
                       }),
        pool.end());
  }
  for (const ItemBase* item : InventoryMgr::GetItemsByType(ItemType::OTHER)) {
    if (item->GetEffect("战斗证明") != nullptr) pools[item->Quality].push_back(item);
  }
  OtherMgr::Weights weights;
  weights.Set(ObjectQuality::NORMAL, 0.45f);
  weights.Set(ObjectQuality::GOOD, 0.35f);
  weights.Set(ObjectQuality::NICE, 0.15f);
  weights.Set(ObjectQuality::RARE, 0.05f);
  weights.Set(ObjectQuality::EPIC, 0.01f);
  const float chance = tier == 0 ? 0.65f : tier == 1 ? 0.57f : 0.5f;
  BattleRewardData reward;
  bool any = false;
  // There is one attempt more than the tier: one at 0.65 for tier 0, two at 0.57 for tier 1, three
  // at 0.5 for tier 2. The clamp gives a negative tier one attempt and stops a huge one at 101.
  for (int attempt = 0; attempt <= std::clamp(tier, 0, 100); ++attempt) {
    if (!MyHelper::Rate(chance)) continue;
    const ItemBase* drawn = nullptr;
    // A draw can come back null, so it is repeated up to MaxDraws times; after that the attempt
    // yields nothing.
    for (int draw = 0; draw < MaxDraws && drawn == nullptr; ++draw) {
      const auto* pick = OtherMgr::GetRandomName(pools, weights);
      if (pick != nullptr) drawn = *pick;
    }
    if (drawn == nullptr) continue;
    int count = 1;
    // Normal and good finds can come in pairs; other qualities come singly.
    if (drawn->Quality == ObjectQuality::NORMAL && MyHelper::Rate(0.35f)) count = 2;
    if (drawn->Quality == ObjectQuality::GOOD && MyHelper::Rate(0.2f)) count = 2;
    reward.RewardAdd(drawn->Id, count);
    any = true;
  }
  if (any) {
    // The finds of all attempts are collected first and handed over in one go.
    reward.GetReward(true);
  } else {
    MessageHelper::ShowInfo("你没有翻到任何东西……", 1.5f);
  }
}

bool ItemUse::LearnRecipe(const ItemBase& item, const std::string& key, bool isSuit) {
  // One way of learning for books and the crafting windows alike.
  if (key == "学习食谱") return MixManager::AddCook(item);
  if (key == "学习配方") return MixManager::AddMedicine(item);
  // Every key other than the two above ends here, so callers should pass only keys that IsRecipe
  // accepts. The suit flag matters for this kind alone.
  return MixManager::AddMake(item, isSuit);
}

}  // namespace tolvarin
