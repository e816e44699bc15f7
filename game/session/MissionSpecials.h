#pragma once

#include <string>

namespace tolvarin {

// The set-up of the special missions, run right after one is accepted: the delivery's three
// receivers drawn from the people standing in the scenes, the two proofs (and how many of
// each) the campus thug hunt asks for, and the notice of every special mission.
class MissionSpecials {
 public:
  static void Start(const std::string& mission);
  // Hands in the proofs of the thug hunt; false (and the refusal) when the bag lacks either.
  static bool CheckSpecial(const std::string& mission);
};

}  // namespace tolvarin
