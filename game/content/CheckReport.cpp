/*
 * Collects what a content check finds and treats the joined text of a problem as its identity,
 * both to refuse repeats and to search.
 */
#include "game/content/CheckReport.h"

#include <utility>

namespace tolvarin {

std::string ContentProblem::Line() const {
  std::string line;
  for (const std::string* part : {&File, &Record, &Field, &Message}) {
    if (part->empty()) continue;
    if (!line.empty()) line += ": ";
    line += *part;
  }
  return line;
}

bool CheckReport::Add(std::string file, std::string record, std::string field,
                      std::string message) {
  ContentProblem problem{std::move(file), std::move(record), std::move(field), std::move(message)};
  // Build the line before problem is moved from, since its strings are unspecified afterwards. A
  // failed insert leaves problems_ as it was, so lines_ and problems_ stay in step.
  if (!lines_.insert(problem.Line()).second) return false;
  problems_.push_back(std::move(problem));
  return true;
}

void CheckReport::AddCount(std::string label, int value, int minimum) {
  counts_.push_back({std::move(label), value, minimum});
}

std::vector<ContentProblem> CheckReport::Matching(const std::string& text) const {
  std::vector<ContentProblem> found;
  for (const ContentProblem& problem : problems_) {
    if (problem.Line().find(text) != std::string::npos) found.push_back(problem);
  }
  return found;
}

}  // namespace tolvarin
