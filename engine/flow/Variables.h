#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/flow/Value.h"

namespace engine::flow {

// A flowchart's named variables in declaration order. A variable's type is fixed when it is
// declared: a value of another type is refused, so a string never lands in an int.
class Variables {
 public:
  // False (nothing changed) when the name is taken.
  bool Declare(const std::string& name, Value value);

  bool Has(std::string_view name) const;
  const Value* Find(std::string_view name) const;
  std::optional<VarType> TypeOf(std::string_view name) const;

  // False (nothing changed) when there is no such variable or it has another type.
  bool Set(std::string_view name, Value value);

  std::size_t Size() const { return values_.Size(); }
  // The names in declaration order.
  std::vector<std::string> Names() const;

 private:
  OrderedMap<std::string, Value> values_;
};

}  // namespace engine::flow
