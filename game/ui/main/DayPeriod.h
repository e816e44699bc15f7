#pragma once

#include <string>

#include "engine/app/Color.h"

namespace tolvarin {

// The four looks of the game clock's day: the mark beside the clock and the sky behind the scene.
enum class DayPeriod { Dawn, Day, Dusk, Night };

// Dawn 5-7, day 8-16, dusk 17-19, night 20-4; hours outside 0-23 wrap.
DayPeriod PeriodOfHour(int hour);
// "清晨", "白天", "黄昏", "夜晚".
std::string PeriodName(DayPeriod period);

struct SkyGradient {
  engine::Color Top;
  engine::Color Bottom;
};
// The soft vertical gradient of the scene's sky at that hour.
SkyGradient SkyOfHour(int hour);
// The sky of the running game's hour (of the evening the game starts in while none runs).
SkyGradient CurrentSky();

}  // namespace tolvarin
