#pragma once

#include <string>

namespace tolvarin {

// Rich text shown character by character: tags (<…>, {…}) take no time and stay whole, so a
// colour opened before the cut still colours what is shown.
struct RevealText {
  // The number of characters the reader sees.
  static int VisibleCount(const std::string& text);
  // The text up to its `count`-th visible character, tags included.
  static std::string Prefix(const std::string& text, int count);
};

}  // namespace tolvarin
