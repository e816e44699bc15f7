#pragma once

#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"

namespace engine::flow {

// The speakers of say commands, by id. Display names are set at run time: the player's name
// once it is known, the generic speaker's for each one-off line.
class Characters {
 public:
  // The id that stands for the player.
  static constexpr std::string_view kPlayer = "player";
  // A generic speaker whose name is set for one-off lines.
  static constexpr std::string_view kRandomCharacter = "randomCharacter";

  void SetDisplayName(std::string_view id, std::string name);
  // The name set for the id; without one, the id itself, so a chart may name a speaker
  // directly ("崔雪儿"). The empty id (a narrator) has the empty name.
  std::string DisplayName(std::string_view id) const;

 private:
  OrderedMap<std::string, std::string> names_;
};

}  // namespace engine::flow
