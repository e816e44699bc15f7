#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tolvarin {

// The message log of a spot window: lines in order, bold ones marked. The window shows them.
struct ActivityLog {
  struct Line {
    std::string Text;
    bool Bold = false;
  };
  std::vector<Line> Lines;

  void Add(std::string text, bool bold = false) { Lines.push_back({std::move(text), bold}); }
  void Clear() { Lines.clear(); }
  // Every line followed by a line break, bold ones in bold markup.
  std::string Text() const;
};

// Name to count in the order of first gathering: "收获:" + name*count joined by ",", or "收获:无".
struct ActivityTally {
  std::vector<std::pair<std::string, int>> Entries;

  void Add(const std::string& name, int count);
  void Clear() { Entries.clear(); }
  std::string Text() const;
};

}  // namespace tolvarin
