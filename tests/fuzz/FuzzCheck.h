#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tolvarin::fuzz {

// A property the code promises: when it does not hold, the fuzzer keeps the input as a crash.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

// Two texts that must be equal; when they are not, the report shows where they part.
inline void RequireSame(std::string_view a, std::string_view b, const char* what) {
  if (a == b) return;
  const auto [at, _] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const std::size_t from = std::size_t(at - a.begin()) < 80 ? 0 : std::size_t(at - a.begin()) - 80;
  std::fprintf(stderr, "property broken: %s\nfirst:  ...%.*s\nsecond: ...%.*s\n", what,
               int(std::min<std::size_t>(a.size() - std::min(from, a.size()), 200)),
               a.data() + std::min(from, a.size()),
               int(std::min<std::size_t>(b.size() - std::min(from, b.size()), 200)),
               b.data() + std::min(from, b.size()));
  std::abort();
}

}  // namespace tolvarin::fuzz
