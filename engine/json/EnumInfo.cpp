/*
 * Finds an enum value by its number and writes the known numbers as compact text.
 */
#include <string>

#include "engine/json/TypeInfo.h"

namespace engine::json {

const EnumInfo::Value* EnumInfo::Find(std::int64_t number) const {
  for (const Value& value : Values) {
    if (value.Number == number) return &value;
  }
  return nullptr;
}

std::string EnumInfo::NumberList() const {
  std::string out;
  auto append = [&out](std::int64_t first, std::int64_t last) {
    if (!out.empty()) out += ", ";
    out += std::to_string(first);
    if (last != first) out += (last == first + 1 ? ", " : "-") + std::to_string(last);
  };
  // Joins neighbours that rise by one in table order: 0, 1, 2, 5, 7, 8 gives "0-2, 5, 7, 8", as a
  // run of two is written out.
  for (std::size_t i = 0; i < Values.size();) {
    std::size_t j = i;
    while (j + 1 < Values.size() && Values[j + 1].Number == Values[j].Number + 1)
      ++j;
    append(Values[i].Number, Values[j].Number);
    i = j + 1;
  }
  return out;
}

}  // namespace engine::json
