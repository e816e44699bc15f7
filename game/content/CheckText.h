#pragma once

#include <cstddef>
#include <string>

namespace tolvarin::check {

// How the checker's lines name a value and a list member: "名字", Effect[2].
inline std::string Quoted(const std::string& name) {
  return "\"" + name + "\"";
}

inline std::string At(const std::string& member, std::size_t index) {
  return member + "[" + std::to_string(index) + "]";
}

}  // namespace tolvarin::check
