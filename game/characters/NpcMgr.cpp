/*
 * Looks up people and titles by scanning the tables PeopleState holds, and generates people from
 * templates. RandomNpc copies a template, in one form overwrites its level and quality, and passes
 * the copy to NewNpc, which draws the battle numbers from those two values. GetEnemy hands out
 * copies, while GetRtNpc gives writable pointers into the running table. PeopleState must be
 * installed with its tables set before these lookups run.
 */
#include "game/characters/NpcMgr.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/json/Reflect.h"
#include "game/base/MessageHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/characters/TitleData.h"

namespace tolvarin {

namespace {

// Growth per level for one quality. NewNpc uses attack for defence too, and life for inner force
// too.
struct QualitySteps {
  float speed = 0;
  float attack = 0;
  float life = 0;
};

QualitySteps StepsFor(ObjectQuality quality) {
  static constexpr std::array<QualitySteps, 7> kSteps = {{
      {1.0f, 10, 100},
      {1.5f, 20, 200},
      {2.0f, 30, 400},
      {2.5f, 40, 600},
      {3.0f, 50, 800},
      {3.5f, 60, 1000},
      {4.0f, 70, 1200},
  }};
  const int q = static_cast<int>(quality);
  // A quality outside 0 to 6 has no row; the zero steps returned leave a level adding just its
  // random spread.
  if (q < 0 || q >= static_cast<int>(kSteps.size())) return {};
  return kSteps[static_cast<std::size_t>(q)];
}

}  // namespace

const NpcData* NpcMgr::GetNpc(int id) {
  for (const NpcData& npc : *PeopleState::Current().NpcTemplates) {
    // With duplicate ids the first entry in the table wins.
    if (npc.Id == id) return &npc;
  }
  return nullptr;
}

const NpcData* NpcMgr::GetNpc(const std::string& name) {
  for (const NpcData& npc : *PeopleState::Current().NpcTemplates) {
    if (npc.Name == name) return &npc;
  }
  return nullptr;
}

NpcData* NpcMgr::GetRtNpc(const std::string& name) {
  for (NpcData& npc : *PeopleState::Current().Npcs) {
    if (npc.Name == name) return &npc;
  }
  return nullptr;
}

NpcData* NpcMgr::GetRtNpc(int id) {
  for (NpcData& npc : *PeopleState::Current().Npcs) {
    if (npc.Id == id) return &npc;
  }
  return nullptr;
}

std::optional<NpcData> NpcMgr::RandomNpc(const std::string& name, float factor) {
  const NpcData* tpl = GetNpc(name);
  if (tpl == nullptr) {
    engine::Log::Debug("RandomNpc: no person template named " + name);
    return std::nullopt;
  }
  // NewNpc writes into the record it is given, so it gets a copy and the template table stays as
  // loaded.
  NpcData npc = engine::json::DeepCopy(*tpl);
  NewNpc(npc, factor);
  return npc;
}

std::optional<NpcData> NpcMgr::RandomNpc(const std::string& name, int level, ObjectQuality quality,
                                         float factor) {
  const NpcData* tpl = GetNpc(name);
  if (tpl == nullptr) {
    engine::Log::Debug("RandomNpc: no person template named " + name);
    return std::nullopt;
  }
  NpcData npc = engine::json::DeepCopy(*tpl);
  // Level and quality must be in place before NewNpc, which reads both. The level has no lower
  // bound here; zero or less skips the growth loop and leaves the base numbers.
  npc.SetLevel(std::min(level, 60));
  npc.Quality = quality;
  NewNpc(npc, factor);
  return npc;
}

std::optional<NpcData> NpcMgr::RandomNpc(int id, float factor) {
  const NpcData* tpl = GetNpc(id);
  if (tpl == nullptr) {
    engine::Log::Debug("RandomNpc: no person template with id " + std::to_string(id));
    return std::nullopt;
  }
  NpcData npc = engine::json::DeepCopy(*tpl);
  NewNpc(npc, factor);
  return npc;
}

NpcData& NpcMgr::NewNpc(NpcData& record, float factor) {
  using engine::Random;
  const int level = record.GetLevel();
  // One draw per person, shared by all the numbers below, so a strong roll lifts the whole person
  // by up to 7.5 percent before factor.
  const float k = Random::Range(0.925f, 1.075f) * factor;
  const QualitySteps step = StepsFor(record.Quality);

  float life = 100, inner = 100, attack = 20, defence = 15, speed = 10;
  // The loop grows by k and the totals are multiplied by k again below, so k counts twice in the
  // growth. Quality 0 at level 10 with k = 1.05, spread aside: life = 100 + 10 * 105 = 1150, and
  // MaxHp = 1.05 * 1150 = 1207.5.
  for (int i = 0; i < level; ++i) {
    life += k * step.life + Random::Range(-10.0f, 10.0f);
    inner += k * step.life + Random::Range(-10.0f, 10.0f);
    attack += k * step.attack + Random::Range(-3.0f, 3.0f);
    defence += k * step.attack + Random::Range(-3.0f, 3.0f);
    speed += k * step.speed + Random::Range(-0.35f, 0.35f);
  }

  // Each maximum is written before its current value, because SetHp and SetMp cap at the maximum.
  record.MaxHp = k * life;
  record.SetHp(k * life);
  record.MaxMp = k * inner;
  record.SetMp(k * inner);
  record.Attack = k * attack;
  record.Defend = k * defence;
  record.Speed = k * speed;

  const float h = static_cast<float>(level) * 0.0025f;
  // At level 60 with k = 1, h is 0.15, so Crit falls between about 0.11 and 0.19. The draws for
  // Crit, CritDemage, Hit and Dodge come in this order; reordering them changes the person a seed
  // gives.
  record.Crit = std::clamp(k * h * Random::Range(0.75f, 1.25f), 0.01f, 0.95f);
  record.CritDemage = k * (static_cast<float>(level) * 0.01f) * Random::Range(0.75f, 1.25f) + 1.1f;
  record.Hit = k * h * Random::Range(0.75f, 1.25f) + 0.9f;
  record.Dodge = std::clamp(k * h * Random::Range(0.75f, 1.25f), 0.01f, 1.8f);

  // Added after whatever skills the record already lists, with no check for duplicates.
  record.Skills.push_back(SkillSimple{0, 0});
  record.Skills.push_back(SkillSimple{2, 0});
  return record;
}

std::vector<NpcData> NpcMgr::GetEnemy(bool nearLevel) {
  std::vector<NpcData> enemies;
  for (const NpcData& npc : *PeopleState::Current().Npcs) {
    if (npc.IsEnemy) enemies.push_back(npc);
  }
  if (nearLevel) {
    const int player = PeopleState::Current().Player().GetLevel();
    std::vector<NpcData> near;
    for (const NpcData& e : enemies) {
      const int level = e.GetLevel();
      // Both ends count: a player at level 20 meets enemies of levels 14 to 26.
      if (player >= level - 6 && level + 6 >= player) near.push_back(e);
    }
    if (!near.empty()) return near;
  } else if (!enemies.empty()) {
    // Without the level filter the full list is returned; the fallback below is for a filter that
    // matched nobody, or for no enemies at all, where the result is empty.
    return enemies;
  }
  // Nobody fits: the five lowest, equal levels keeping their list order.
  std::stable_sort(enemies.begin(), enemies.end(),
                   [](const NpcData& a, const NpcData& b) { return a.GetLevel() < b.GetLevel(); });
  if (enemies.size() > 5) enemies.resize(5);
  return enemies;
}

const TitleData* NpcMgr::GetTitle(int id) {
  for (const TitleData& title : *PeopleState::Current().TitleTemplates) {
    if (title.Id == id) return &title;
  }
  return nullptr;
}

const TitleData* NpcMgr::GetTitle(const std::string& name) {
  for (const TitleData& title : *PeopleState::Current().TitleTemplates) {
    if (title.Name == name) return &title;
  }
  return nullptr;
}

void NpcMgr::AddTitle(const std::string& name, NpcData& person) {
  const TitleData* title = GetTitle(name);
  if (title == nullptr) {
    engine::Log::Debug("AddTitle: no title named " + name);
    return;
  }
  auto& earned = *PeopleState::Current().Titles;
  // The earned list holds each id once, but the title is put on the person and announced even if
  // it was earned before.
  if (std::find(earned.begin(), earned.end(), title->Id) == earned.end()) {
    earned.push_back(title->Id);
  }
  person.TitleId = title->Id;
  MessageHelper::ShowInfo(person.Name + "获得称号:" + title->ColorName());
}

std::string NpcMgr::GetSexName(SexType sex) {
  return SexTypeName(sex);
}

std::string NpcMgr::GetFeelingName(float feeling) {
  struct Row {
    float below;
    const char* name;
  };
  // Rows must stay in ascending order, since the first bound above the value decides. Bounds are
  // exclusive: -500 gives the second name, 0 gives "陌生", and 1000 or more passes every row.
  static constexpr Row kRows[] = {
      {-500, "不死不休"}, {-200, "深仇大恨"}, {-100, "仇恨"}, {-50, "敌视"},
      {0, "冷淡"},        {25, "陌生"},       {50, "融洽"},   {100, "友好"},
      {200, "喜爱"},      {500, "亲密"},      {1000, "不渝"},
  };
  for (const Row& row : kRows) {
    if (feeling < row.below) return row.name;
  }
  return "情定三生";
}

}  // namespace tolvarin
