/*
 * Teaches a skill or an inner art to the player or another person and takes the price from the
 * player's money. AddSkill turns a name into a person and hands over to TeachSkill; TeachGongFa
 * takes the same steps for inner arts. Both test that the name exists, that the person lacks it
 * and that the price can be paid, in that order, before they pay and teach.
 */
#include "game/dialogue/Teaching.h"

#include "engine/base/Log.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillManager.h"

namespace tolvarin {
namespace {

// Charges the price when there is one; false (with "金钱不足！") when the player cannot pay.
bool CanPay(int money) {
  return money <= 0 || MyHelper::CheckMoney(static_cast<float>(money), true);
}

// Skips the same prices CanPay lets through unchecked, so a price of −50 gives the player nothing,
// while 200 adds −200.
void Pay(int money) {
  if (money > 0) MyHelper::AddMoney(static_cast<float>(-money), true);
}

}  // namespace

// Looks the name up first and then compares ids. An unknown name also gives false, so false alone
// does not mean the skill can be taught.
bool Teaching::KnowsSkill(const NpcData& person, const std::string& name) {
  const SkillData* skill = SkillManager::GetSkillByName(name);
  if (skill == nullptr) return false;
  for (const auto& s : person.Skills) {
    if (s.Id == skill->Id) return true;
  }
  return false;
}

bool Teaching::KnowsGongFa(const NpcData& person, const std::string& name) {
  const GongFaData* gf = SkillManager::GetGFByName(name);
  if (gf == nullptr) return false;
  for (const auto& g : person.GongFas) {
    if (g.Id == gf->Id) return true;
  }
  return false;
}

Teaching::Result Teaching::AddSkill(const std::string& name, int money,
                                    const std::string& npcName) {
  NpcData* person = nullptr;
  if (npcName.empty()) {
    // Points at the live record, not a copy, so the skill reaches the running game.
    person = &PeopleState::Current().Player();
  } else if (CompanionData* companion = CompanionMgr::GetCompanion(npcName)) {
    person = &companion->Npc;
  }
  if (person == nullptr) {
    engine::Log::Debug("AddSkill " + name + ": no companion " + npcName);
    return Result::NoSuchPerson;
  }
  return TeachSkill(name, money, *person, true);
}

Teaching::Result Teaching::TeachSkill(const std::string& name, int money, NpcData& person,
                                      bool equip) {
  // Must come before KnowsSkill, which would report an unknown name as not known and let the
  // player pay for it.
  if (SkillManager::GetSkillByName(name) == nullptr) {
    engine::Log::Debug("AddSkill: no skill " + name);
    return Result::NoSuchSkill;
  }
  if (KnowsSkill(person, name)) return Result::AlreadyKnown;
  if (!CanPay(money)) return Result::NotEnoughMoney;
  Pay(money);
  SkillManager::AddSkill(name, equip, true, person);
  return Result::Taught;
}

// An unknown inner art is reported with the same NoSuchSkill result as an unknown skill.
Teaching::Result Teaching::TeachGongFa(const std::string& name, int money, NpcData& person) {
  if (SkillManager::GetGFByName(name) == nullptr) {
    engine::Log::Debug("AddGongFaToNpc: no inner art " + name);
    return Result::NoSuchSkill;
  }
  if (KnowsGongFa(person, name)) return Result::AlreadyKnown;
  if (!CanPay(money)) return Result::NotEnoughMoney;
  Pay(money);
  SkillManager::AddGF(name, true, person);
  return Result::Taught;
}

}  // namespace tolvarin
