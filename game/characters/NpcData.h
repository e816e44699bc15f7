#pragma once

#include <string>
#include <vector>

#include "engine/json/EnumTable.h"
#include "engine/json/Record.h"
#include "game/base/ObjectBase.h"
#include "game/items/BackpackBase.h"
#include "game/skills/GFSimple.h"
#include "game/skills/SkillEnums.h"
#include "game/skills/SkillSimple.h"

namespace tolvarin {

struct GrowData;

enum class SexType : int {
  Male = 0,
  Female = 1,
  Other = 2,
};

inline constexpr engine::EnumEntry<SexType> kSexTypes[] = {
    {SexType::Male, "Male", "男"},
    {SexType::Female, "Female", "女"},
    {SexType::Other, "Other", "其他"},
};
constexpr engine::EnumTable<SexType> EnumTableOf(SexType) {
  return {"SexType", "a sex", kSexTypes};
}
static_assert(EnumTableOf(SexType{}).Valid());

// "男", "女", "其他"; empty text for any other value.
std::string SexTypeName(SexType sex);

enum class SchoolTypeEnum : int {
  Null = 0,
  WuDang = 1,
  ShaoLin = 2,
  HuaShan = 3,
  QingCheng = 4,
  GaiBang = 5,
  XiaoYao = 6,
  MoJiao = 7,
  TangMen = 8,
};

// Carried in the data; no rule reads it and no screen shows it yet.
inline constexpr engine::EnumEntry<SchoolTypeEnum> kSchoolTypes[] = {
    {SchoolTypeEnum::Null, "Null", "无"},
    {SchoolTypeEnum::WuDang, "WuDang", "武当"},
    {SchoolTypeEnum::ShaoLin, "ShaoLin", "少林"},
    {SchoolTypeEnum::HuaShan, "HuaShan", "华山"},
    {SchoolTypeEnum::QingCheng, "QingCheng", "青城"},
    {SchoolTypeEnum::GaiBang, "GaiBang", "丐帮"},
    {SchoolTypeEnum::XiaoYao, "XiaoYao", "逍遥"},
    {SchoolTypeEnum::MoJiao, "MoJiao", "魔教"},
    {SchoolTypeEnum::TangMen, "TangMen", "唐门"},
};
constexpr engine::EnumTable<SchoolTypeEnum> EnumTableOf(SchoolTypeEnum) {
  return {"SchoolTypeEnum", "a school", kSchoolTypes};
}
static_assert(EnumTableOf(SchoolTypeEnum{}).Valid());

// The one record of every person: the player, companions, people in scenes and enemies.
// Level, Hp, Mp, Tp and Money clamp on every write, loading included; the maxima are plain
// fields, written before the properties, so a loaded current value meets its own maximum.
struct NpcData : ObjectBase {
  static constexpr int MaxYinYang = 150;  // full scale of the yin and yang bars

  SexType Sex = SexType::Male;
  tolvarin::SkillType SkillType = tolvarin::SkillType::QuanZhang;
  SchoolTypeEnum SchoolType = SchoolTypeEnum::Null;
  bool IsEnemy = false;
  std::string Description;
  float Exp = 0;
  int TitleId = -1;  // -1 = no title
  float MaxHp = 0;
  float MaxMp = 0;
  float MaxTp = 0;
  int Feeling = 0;
  int Good = 0;
  int Fame = 0;
  float Speed = 0;
  float Hit = 0;
  float Dodge = 0;
  float Crit = 0;
  float CritDemage = 0;
  int Strength = 0;
  int Force = 0;
  int Agile = 0;
  int Charm = 0;
  int Genius = 0;
  int Luck = 0;
  int YinYang = 0;
  float Attack = 0;
  float Defend = 0;
  BackpackBase Backpack = NewBackpack();
  std::vector<SkillSimple> Skills;
  std::vector<GFSimple> GongFas;
  int GongFaEquiped = -1;         // inner art in use, -1 = none
  std::vector<int> SkillEquiped;  // skill ids on the battle bar, in bar order
  int QuanZhang = 0;
  int DaoJian = 0;
  int YuanCheng = 0;
  int GunBang = 0;
  int AnQi = 0;
  int NeiGong = 0;
  int YiShu = 0;
  int DuShu = 0;
  int SkillPoint = 0;

  NpcData() = default;
  NpcData(const NpcData&) = default;
  NpcData(NpcData&&) = default;
  NpcData& operator=(const NpcData&) = default;
  NpcData& operator=(NpcData&&) = default;
  virtual ~NpcData() = default;

  int GetLevel() const { return m_level; }
  // At most MaxLevel(); no lower bound.
  void SetLevel(int value);
  float GetHp() const { return m_hp; }
  float GetMp() const { return m_mp; }
  float GetTp() const { return m_tp; }
  // At most the maximum; negative values are kept.
  void SetHp(float value);
  void SetMp(float value);
  void SetTp(float value);
  float GetMoney() const { return m_money; }
  // Never below 0.
  void SetMoney(float value);

  virtual int MaxLevel() const { return 60; }
  // Experience needed to leave `level`.
  virtual int NeedExp(int level) const;

  // Turns stored experience into levels with their gains, the entries of `growth` included
  // (the person's companion template's, CompanionMgr::GetGrowth; none when null).
  void Upgrade(const std::vector<GrowData>* growth = nullptr);
  float GetBattleNum() const;
  // Life, inner force and stamina filled to their maxima.
  void RefreshNumOnInit();
  // The learned entries of the skills on the battle bar, in bar order; unlearned ids skipped.
  std::vector<SkillSimple> GetEquipedSkillList() const;
  // The level of the learned inner art of that name; 0 when not learned or unknown.
  int GetGongFaLevel(const std::string& name) const;

  static void Describe(engine::RecordBuilder<NpcData>& r);

 private:
  static BackpackBase NewBackpack() {
    BackpackBase backpack;
    backpack.Loads = 20;
    return backpack;
  }

  int m_level = 0;
  float m_hp = 0;
  float m_mp = 0;
  float m_tp = 0;
  float m_money = 0;
};

}  // namespace tolvarin
