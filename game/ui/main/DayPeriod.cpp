/*
 * Maps an hour to a part of the day, then looks up a name or a pair of sky colours for it.
 * PeriodOfHour holds the hour boundaries, and SkyOfHour goes through it.
 */
#include "game/ui/main/DayPeriod.h"

#include "game/session/GameMgr.h"

#include "engine/ui/Theme.h"

namespace tolvarin {

using engine::ui::Theme;

DayPeriod PeriodOfHour(int hour) {
  // The second modulo handles negative hours: -1 % 24 is -1, plus 24 is 23, which is night; 25
  // becomes 1.
  const int h = ((hour % 24) + 24) % 24;
  if (h >= 5 && h <= 7) return DayPeriod::Dawn;
  if (h >= 8 && h <= 16) return DayPeriod::Day;
  if (h >= 17 && h <= 19) return DayPeriod::Dusk;
  return DayPeriod::Night;
}

std::string PeriodName(DayPeriod period) {
  switch (period) {
    case DayPeriod::Dawn:
      return "清晨";
    case DayPeriod::Day:
      return "白天";
    case DayPeriod::Dusk:
      return "黄昏";
    case DayPeriod::Night:
      return "夜晚";
  }
  return "";
}

SkyGradient SkyOfHour(int hour) {
  switch (PeriodOfHour(hour)) {
    case DayPeriod::Dawn:
      return {Theme::Hex(0xEED3C4), Theme::Paper()};
    case DayPeriod::Day:
      return {Theme::Hex(0xCFE0E3), Theme::Paper()};
    case DayPeriod::Dusk:
      return {Theme::Hex(0xE4B48C), Theme::Hex(0xF0DEC6)};
    case DayPeriod::Night:
      return {Theme::Hex(0x1E2840), Theme::Hex(0x47506A)};
  }
  return {Theme::Paper(), Theme::PaperDeep()};
}

SkyGradient CurrentSky() {
  // Without a game, 18 selects the dusk sky.
  return SkyOfHour(GameMgr::Instance ? GameMgr::RtData().Time.Hour : 18);
}

}  // namespace tolvarin
