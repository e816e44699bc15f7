/*
 * Keeps one display name for each speaker id; a later name replaces the earlier one, and lookups
 * never fail.
 */
#include "engine/flow/Characters.h"

namespace engine::flow {

void Characters::SetDisplayName(std::string_view id, std::string name) {
  names_.Set(std::string(id), std::move(name));
}

std::string Characters::DisplayName(std::string_view id) const {
  if (const std::string* name = names_.Find(std::string(id))) return *name;
  return std::string(id);
}

}  // namespace engine::flow
