/*
 * Turns a variable's type into its word, its text and its starting value, with one switch per
 * question over the four types.
 */
#include "engine/flow/Value.h"

#include "engine/base/NumberText.h"

namespace engine::flow {

std::string_view TypeName(VarType type) {
  switch (type) {
    case VarType::String:
      return "string";
    case VarType::Bool:
      return "bool";
    case VarType::Int:
      return "int";
    case VarType::Float:
      return "float";
  }
  // Reached only by a number outside the enum, since each of the four types returns above.
  return "?";
}

std::string ValueText(const Value& value) {
  switch (TypeOf(value)) {
    case VarType::String:
      return std::get<std::string>(value);
    case VarType::Bool:
      return std::get<bool>(value) ? "true" : "false";
    case VarType::Int:
      return std::to_string(std::get<int>(value));
    case VarType::Float:
      return NumberText::FloatText(std::get<float>(value));
  }
  return {};
}

Value DefaultValue(VarType type) {
  // The type of the returned expression picks the variant's alternative: 0 makes an int, 0.0f a
  // float.
  switch (type) {
    case VarType::String:
      return std::string();
    case VarType::Bool:
      return false;
    case VarType::Int:
      return 0;
    case VarType::Float:
      return 0.0f;
  }
  return std::string();
}

}  // namespace engine::flow
