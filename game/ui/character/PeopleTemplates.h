#pragma once

namespace tolvarin {

// The windows of the people, their skills and inner arts, the books and the schedule.
void RegisterPeopleTemplates();

}  // namespace tolvarin
