/*
 * Tests the entry's Show flag first and its hours second, so a hidden entry stays hidden at any
 * hour.
 */
#include "game/ui/scene/EntryVisibility.h"

#include "engine/base/Log.h"
#include "game/world/SceneData.h"

namespace tolvarin {

bool IsEntryVisible(const SceneGridData& entry, int hour) {
  if (!entry.Show) return false;
  // An empty list is how a missing window reads back.
  if (entry.ShowTime.empty()) return true;
  if (entry.ShowTime.size() < 2) {
    engine::Log::Debug("scene entry " + entry.Name + ": ShowTime needs a start and an end hour");
    return false;
  }
  const int start = entry.ShowTime[0];
  const int end = entry.ShowTime[1];
  if (start < end) return start < hour && hour < end;
  // With 22 to 6, hour 23 passes the first test, hour 6 the second, and noon neither.
  if (start > end) return hour >= start || hour <= end;
  return hour == start;
}

}  // namespace tolvarin
