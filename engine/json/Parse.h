#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/Status.h"

namespace engine::json {

// Limits that keep hostile or broken files from costing unbounded memory or stack.
struct ParseOptions {
  std::size_t MaxBytes = std::size_t{64} << 20;
  int MaxDepth = 256;
};

// Parses a whole document: a leading UTF-8 byte-order mark is skipped; empty text, text over
// MaxBytes, nesting deeper than MaxDepth and malformed text are errors (with the byte offset).
engine::Status ParseDom(std::string_view text, nlohmann::json& out,
                        const ParseOptions& options = {});

namespace detail {
// The same, keeping object keys in document order (map order depends on it) and keeping a
// repeated key twice, so the reader can refuse it.
engine::Status ParseOrdered(std::string_view text, nlohmann::ordered_json& out,
                            const ParseOptions& options);
}  // namespace detail

}  // namespace engine::json
