#pragma once

#include <string>
#include <vector>

#include "engine/flow/FlowchartData.h"

namespace engine::flow {

// A problem in a flowchart that reading does not catch, because the chart still runs around
// it: it fails only when the command is reached.
struct Problem {
  std::string Where;    // `Flowcharts/X: block "A" command 3 (menu)`
  std::string Message;  // `option 1 leads to no block "B"`
  std::string Text() const { return Where + ": " + Message; }
};

// Every problem, in block and command order: blocks without a name or named twice; calls and
// menu options naming a block that does not exist; unknown variables in conditions,
// assignments and {$Name} substitutions; conditions that are not bools, comparisons and
// assignments whose types do not fit; menus without options; say without text; empty Lua
// code; variable names that a condition could not name.
std::vector<Problem> Validate(const FlowchartData& chart);

}  // namespace engine::flow
