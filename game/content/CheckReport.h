#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace tolvarin {

// One thing wrong with a content folder, pinned to where a modder has to look.
struct ContentProblem {
  std::string File;     // "NpcData.json", "Data/Cook.json"
  std::string Record;   // the record by name (and index), or "" for the whole file
  std::string Field;    // the member path inside the record, or ""
  std::string Message;  // what is wrong
  // "File: Record: Field: Message", leaving out the empty parts.
  std::string Line() const;
};

// A count of the content against the least amount the game wants of it.
struct ContentCount {
  std::string Label;
  int Value = 0;
  int Minimum = 0;
  bool Met() const { return Value >= Minimum; }
};

// What a check of a content folder found: the problems in the order found, and the counts.
// A line is reported once, however many times a check comes upon it (the same bad placeholder
// twice in a text, a key the document holds twice).
class CheckReport {
 public:
  // False when the same line was reported already.
  bool Add(std::string file, std::string record, std::string field, std::string message);
  void AddCount(std::string label, int value, int minimum);

  const std::vector<ContentProblem>& Problems() const { return problems_; }
  const std::vector<ContentCount>& Counts() const { return counts_; }
  bool Clean() const { return problems_.empty(); }
  // Problems whose line contains `text` (tests and tools look for one kind of problem).
  std::vector<ContentProblem> Matching(const std::string& text) const;

 private:
  std::vector<ContentProblem> problems_;
  std::vector<ContentCount> counts_;
  std::unordered_set<std::string> lines_;
};

}  // namespace tolvarin
