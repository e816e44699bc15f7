#pragma once

#include <string>

namespace tolvarin {

struct NpcData;

// The player's progress numbers: experience, money, fame, righteousness, favour and stamina,
// each change with its event and its message. Stateless; every operation works on the people of
// the running game (PeopleState), so it needs a game session but no instance.
class MyHelper {
 public:
  // Scales num by the person's comprehension, levels it up and, for the player, opens the
  // level-reward tiers it has reached. A gain is reported to the session
  // (PeopleState::ExpGained), which counts it for the bounties.
  static void AddExp(float num, NpcData& n, bool show);
  // Money never goes below 0; the money event goes out even for 0.
  static void AddMoney(float num, bool show);
  static void AddFame(int num, bool show);
  static void AddGood(int num, bool show);
  // Capped at MaxTp; no lower bound (callers check first where that matters).
  static void AddTp(int num, bool show);
  // A name with no running person is skipped with a developer-log line.
  static void AddFeeling(const std::string& name, int num, bool show);

  // Whether the player has at least num; the message is shown only when short.
  static bool CheckMoney(float num, bool show);
  static bool CheckFame(float num, bool show);
  static bool CheckTp(float num, bool show);
  static bool CheckFeeling(const std::string& name, int num, bool show);

  // True when a uniform draw from [0, 1] is at most a.
  static bool Rate(float a);

  // The default number-to-text form of messages: 3000, 12.5, -5.
  static std::string NumText(float value);
};

}  // namespace tolvarin
