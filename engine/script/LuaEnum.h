#pragma once

#include <string>

#include "engine/json/EnumTable.h"
#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"

namespace engine {

// A read-only global table of an enumeration's code names, so scripts write EquipType.Body
// where the data holds 1. Values pass to bound functions as the numbers they are.
template <HasEnumTable E>
void BindEnum(LuaState& lua) {
  constexpr EnumTable<E> table = EnumTableFor<E>();
  LuaTable global = lua.Table(std::string(table.Name()));
  for (const auto& entry : table) {
    const lua_Integer value = static_cast<lua_Integer>(entry.Value);
    global.Property(std::string(entry.Code), [value] { return value; });
  }
}

}  // namespace engine
