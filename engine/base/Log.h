#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The developer log: lines for whoever runs or tests the game, never shown to the player.
class Log {
 public:
  using Sink = std::function<void(std::string_view)>;

  static void Debug(std::string_view line);

  // Replaces where lines go (an empty sink restores the default: stderr and the log file).
  static void SetSink(Sink sink);
  // Also appends every line to this file from now on (an empty path stops it).
  static void SetFile(const std::string& path);

  // The last lines logged, oldest first (at most RecentCapacity).
  static std::vector<std::string> Recent();
  static void ClearRecent();
  static constexpr std::size_t RecentCapacity = 200;
};

}  // namespace engine
