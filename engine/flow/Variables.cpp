/*
 * Keeps variables in an ordered map, where the value first declared fixes the type that later
 * values must have.
 */
#include "engine/flow/Variables.h"

namespace engine::flow {

bool Variables::Declare(const std::string& name, Value value) {
  return values_.Insert(name, std::move(value));
}

bool Variables::Has(std::string_view name) const {
  return Find(name) != nullptr;
}

const Value* Variables::Find(std::string_view name) const {
  return values_.Find(std::string(name));
}

std::optional<VarType> Variables::TypeOf(std::string_view name) const {
  const Value* v = Find(name);
  if (v == nullptr) return std::nullopt;
  return flow::TypeOf(*v);
}

bool Variables::Set(std::string_view name, Value value) {
  Value* v = values_.Find(std::string(name));
  // Types are compared by variant index with no conversion, so an int 1 is refused by a float
  // variable just as a string is.
  if (v == nullptr || v->index() != value.index()) return false;
  *v = std::move(value);
  return true;
}

std::vector<std::string> Variables::Names() const {
  std::vector<std::string> names;
  names.reserve(values_.Size());
  for (const auto& entry : values_)
    names.push_back(entry.first);
  return names;
}

}  // namespace engine::flow
