/*
 * Looks up blocks by exact name in file order and builds the location text that messages start
 * with, using the chart's name when it has no source.
 */
#include "engine/flow/FlowchartData.h"

namespace engine::flow {

const Block* FlowchartData::FindBlock(std::string_view name) const {
  for (const Block& b : Blocks) {
    if (b.Name == name) return &b;
  }
  return nullptr;
}

Block* FlowchartData::FindBlock(std::string_view name) {
  for (Block& b : Blocks) {
    if (b.Name == name) return &b;
  }
  return nullptr;
}

std::string Where(const FlowchartData& chart, const Block& block) {
  return (chart.Source.empty() ? chart.Name : chart.Source) + ": block \"" + block.Name + "\"";
}

std::string Where(const FlowchartData& chart, const Block& block, int command) {
  std::string at = Where(chart, block) + " command " + std::to_string(command);
  // An index outside the block, such as one equal to its command count, keeps the number but gets
  // no kind.
  if (command >= 0 && static_cast<std::size_t>(command) < block.Commands.size()) {
    at += " (" + std::string(CommandName(block.Commands[command].Kind)) + ")";
  }
  return at;
}

}  // namespace engine::flow
