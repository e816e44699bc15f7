#pragma once

#include <string>

namespace tolvarin {

struct NpcData;

// Teaching a skill or an inner art for money from a script. Everything is checked before
// anything is charged: a refusal costs nothing.
struct Teaching {
  enum class Result { Taught, NoSuchSkill, NoSuchPerson, AlreadyKnown, NotEnoughMoney };

  // The player (empty `npcName`) or the companion of that name; the skill goes on the bar.
  static Result AddSkill(const std::string& name, int money, const std::string& npcName);
  static Result TeachSkill(const std::string& name, int money, NpcData& person, bool equip);
  static Result TeachGongFa(const std::string& name, int money, NpcData& person);
  static bool KnowsSkill(const NpcData& person, const std::string& name);
  static bool KnowsGongFa(const NpcData& person, const std::string& name);
};

}  // namespace tolvarin
