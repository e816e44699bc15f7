#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/Command.h"
#include "engine/flow/Variables.h"

namespace engine::flow {

// A flowchart as its file describes it: the variables with their starting values and the
// blocks in file order. Pure data; Flowchart runs it.
struct FlowchartData {
  std::string Name;    // the chart's name in the list of flowcharts
  std::string Source;  // where it came from, for messages ("Flowcharts/MissMain0")
  Variables Vars;
  std::vector<Block> Blocks;

  // The first block of that name.
  const Block* FindBlock(std::string_view name) const;
  Block* FindBlock(std::string_view name);
};

// Where a command is, for messages: `Flowcharts/X: block "A" command 3 (say)`.
std::string Where(const FlowchartData& chart, const Block& block, int command);
std::string Where(const FlowchartData& chart, const Block& block);

}  // namespace engine::flow
