#pragma once

#include <string_view>

#include "engine/base/Status.h"
#include "engine/flow/FlowchartData.h"

namespace engine::flow {

// Reads a flowchart file (the format is in docs/content.md). `name` is the chart's name,
// `source` names the file in errors, which say where: the variable, or the block and the
// command index. Conditions and assignments are parsed here and if/elseif/else/end must pair
// up; names of blocks and variables are checked by Validate, not here. `out` is unchanged on
// error.
Status ReadFlowchart(std::string_view text, std::string_view name, std::string_view source,
                     FlowchartData& out);

}  // namespace engine::flow
