#pragma once

#include <string>
#include <vector>

#include "game/base/InstalledPort.h"

namespace tolvarin {

// The recipes the player has learned, in the order learned, as the game session holds them.
// Installed by the session for its lifetime.
class MixState : public InstalledPort<MixState> {
 public:
  static constexpr const char* PortName = "the learned recipes";

  std::vector<std::string>* Cooks = nullptr;
  std::vector<std::string>* Medicines = nullptr;
  std::vector<std::string>* Makes = nullptr;
};

}  // namespace tolvarin
