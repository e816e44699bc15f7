#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/Variables.h"

namespace engine::flow {

// Replaces each {$Name} by the variable's text. One pass: a value that itself holds "{$X}" is
// not expanded again. An unknown name stays as written (validation reports it).
std::string Substitute(std::string_view text, const Variables& vars);

// The names of every {$Name} in the text, in order.
std::vector<std::string> SubstitutedNames(std::string_view text);

}  // namespace engine::flow
