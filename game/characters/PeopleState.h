#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/base/InstalledPort.h"

namespace tolvarin {

struct CompanionData;
struct IntToInt;
struct NpcData;
struct TitleData;

// The people of the running game, as the game session holds them: what the rules of people,
// items and skills read and change, and what those rules tell the session in return. The
// session installs it for its lifetime; the members point into the session's records, which
// stay in place while it lives.
struct PeopleState : InstalledPort<PeopleState> {
  static constexpr const char* PortName = "the people of the game";

  PeopleState() = default;
  PeopleState(const PeopleState&) = delete;
  PeopleState& operator=(const PeopleState&) = delete;
  virtual ~PeopleState() = default;

  // Element 0 is the player.
  std::vector<CompanionData>* Party = nullptr;
  std::vector<NpcData>* Npcs = nullptr;
  // Ids of the titles the player holds.
  std::vector<int>* Titles = nullptr;
  std::vector<std::string>* CompanionInvite = nullptr;
  int* NpcId = nullptr;
  // The level-reward tiers the player has opened: Key = tier, Value = 1 while unclaimed.
  std::vector<IntToInt>* LevelReward = nullptr;
  // Which portrait the player chose at creation.
  int* PlayerId = nullptr;
  const std::vector<NpcData>* NpcTemplates = nullptr;
  const std::vector<CompanionData>* CompanionTemplates = nullptr;
  const std::vector<TitleData>* TitleTemplates = nullptr;
  // Small-talk lines by person.
  const engine::OrderedMap<std::string, std::vector<std::string>>* NormalTalk = nullptr;

  // Party member 0; an empty party is a programming error (std::logic_error).
  NpcData& Player() const;

  // A person gained `points` of experience (whole points, above 0): the session counts them for
  // what tracks training, such as the bounties. Nothing happens by default.
  virtual void ExpGained(const NpcData& /*person*/, int /*points*/) {}
};

}  // namespace tolvarin
