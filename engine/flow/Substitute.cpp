/*
 * Finds {$Name} placeholders with one scanner that serves both replacing them and listing their
 * names, so validation sees the same names that substitution looks up.
 */
#include "engine/flow/Substitute.h"

namespace engine::flow {

namespace {

// Calls `each(name, start, end)` for every {$Name}; end is one past the closing brace.
template <class F>
void Scan(std::string_view text, F each) {
  std::size_t pos = 0;
  while (true) {
    const std::size_t open = text.find("{$", pos);
    if (open == std::string_view::npos) return;
    const std::size_t close = text.find('}', open + 2);
    if (close == std::string_view::npos) return;
    const std::string_view name = text.substr(open + 2, close - open - 2);
    // "{$a{$b}": the inner one is the variable.
    const std::size_t inner = name.rfind("{$");
    // For "{$a{$b}" open is 0, close is 6 and name is "a{$b", so inner is 1: the call gets "b",
    // start 3 and end 7, and "{$a" stays plain text.
    if (inner != std::string_view::npos) {
      each(name.substr(inner + 2), open + 2 + inner, close + 1);
    } else {
      each(name, open, close + 1);
    }
    pos = close + 1;
  }
}

}  // namespace

std::string Substitute(std::string_view text, const Variables& vars) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  Scan(text, [&](std::string_view name, std::size_t start, std::size_t end) {
    const Value* v = vars.Find(name);
    // Leaving `copied` where it is makes the unknown placeholder part of the next literal stretch,
    // which is how it stays as written.
    if (v == nullptr) return;
    out.append(text.substr(copied, start - copied));
    out += ValueText(*v);
    copied = end;
  });
  out.append(text.substr(copied));
  return out;
}

std::vector<std::string> SubstitutedNames(std::string_view text) {
  std::vector<std::string> names;
  Scan(text, [&](std::string_view name, std::size_t, std::size_t) { names.emplace_back(name); });
  return names;
}

}  // namespace engine::flow
