#pragma once

#include <cstddef>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "game/content/ContentSet.h"

namespace tolvarin::check {

// How the checker's lines name a value and a list member: "名字", Effect[2].
inline std::string Quoted(const std::string& name) {
  return "\"" + name + "\"";
}

inline std::string At(const std::string& member, std::size_t index) {
  return member + "[" + std::to_string(index) + "]";
}

inline bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

inline bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.rfind(prefix, 0) == 0;
}

inline bool IsWholeNumber(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtol(text.c_str(), &end, 10);
  return *end == '\0';
}

// The raw records of an array file (or of a member of the file's object, "Items"); empty when
// not an array.
inline const nlohmann::ordered_json& RawArray(const ContentFile& file,
                                              const char* member = nullptr) {
  static const nlohmann::ordered_json empty = nlohmann::ordered_json::array();
  const nlohmann::ordered_json* raw = &file.Raw;
  if (member != nullptr) raw = ContentSet::Member(file.Raw, member);
  return raw != nullptr && raw->is_array() ? *raw : empty;
}

}  // namespace tolvarin::check
