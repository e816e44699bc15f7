#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/json/Record.h"

// Small records shared by the JSON tests.
namespace jsontest {

enum class Grade { Normal = 0, Good = 1, Rare = 3 };

struct ObjectRec {
  int Id = 0;
  std::string Name;
  Grade Quality = Grade::Normal;

  std::string GetTitle() const { return title_; }
  void SetTitle(const std::string& t) { title_ = t; }
  static void Describe(engine::RecordBuilder<ObjectRec>& r);

 private:
  std::string title_;
};

struct StatsRec {
  int Hp = 100;
  float Speed = 1.5f;
  double Ratio = 0.25;
  bool Alive = true;
  std::int64_t Money = 0;
  static void Describe(engine::RecordBuilder<StatsRec>& r);
};

struct NpcRec : ObjectRec {
  StatsRec Stats;
  std::vector<int> Skills;
  std::vector<std::string> Tags{"新手"};  // a list: read elements are added
  std::vector<int> Slots{1, 2, 3};        // an array: replaced by what is read
  std::vector<StatsRec> Companions;
  std::vector<std::vector<float>> Grid;
  engine::OrderedMap<std::string, int> Counters;
  engine::OrderedMap<int, StatsRec> ByLevel;
  engine::OrderedMap<std::string, bool> Flags;  // a list: read keys are merged in

  NpcRec() { Flags.Insert("默认", true); }
  int GetCache() const { return cache_; }
  void SetCache(int v) { cache_ = v; }
  static void Describe(engine::RecordBuilder<NpcRec>& r);

 private:
  int cache_ = 0;  // not in the field list
};

// A property that clamps against a field.
struct WorldRec {
  int Cap = 60;
  int GetWorldLevel() const { return level_; }
  void SetWorldLevel(int v) { level_ = v < Cap ? v : Cap; }
  static void Describe(engine::RecordBuilder<WorldRec>& r);

 private:
  int level_ = 0;
};

struct PetRec : ObjectRec {
  int Bond = 0;
  int GetMood() const { return mood_; }
  void SetMood(int v) { mood_ = v; }
  static void Describe(engine::RecordBuilder<PetRec>& r);

 private:
  int mood_ = 0;
};

struct NamedRec {
  int X = 0;
  static void Describe(engine::RecordBuilder<NamedRec>& r);
};

}  // namespace jsontest
