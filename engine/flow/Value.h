#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace engine::flow {

// The four kinds of flowchart variable. The order is that of Value's alternatives.
enum class VarType { String, Bool, Int, Float };

// A variable's value or a literal in a condition.
using Value = std::variant<std::string, bool, int, float>;

inline VarType TypeOf(const Value& value) {
  return static_cast<VarType>(value.index());
}

// "string", "bool", "int", "float": the words the file format uses.
std::string_view TypeName(VarType type);

// The value as it is put into text: 12, 0.5, true, the string itself.
std::string ValueText(const Value& value);

// A value of the type with nothing in it: "", false, 0, 0.
Value DefaultValue(VarType type);

}  // namespace engine::flow
