#pragma once

namespace tolvarin {

struct SceneGridData;

// Whether a scene entry is drawn at hour h: it must be shown, and when it has a daily window
// [start, end] the hour must fall inside it. A window that runs forward excludes both ends, one
// over midnight includes both, and a window of one hour is only that hour. A window with fewer
// than two numbers is a content error: the entry is hidden (and logged).
bool IsEntryVisible(const SceneGridData& entry, int hour);

}  // namespace tolvarin
