#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/Characters.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/FlowchartData.h"
#include "engine/flow/Validate.h"

namespace engine::flow {

// Every flowchart of the content, in the order of the list file, with the characters their
// say lines speak as and the host they all show through.
class FlowchartSet {
 public:
  // The list of flowcharts, inside the folder: a JSON array of chart names, in order.
  static constexpr std::string_view kListName = "TotalCharts";

  FlowchartSet() = default;
  FlowchartSet(const FlowchartSet&) = delete;
  FlowchartSet& operator=(const FlowchartSet&) = delete;

  // Reads folder + "/TotalCharts" and then folder + "/" + name for each name, through the
  // content resources. Returns every error (empty when all read); charts that read are kept,
  // in list order, after any already there.
  std::vector<std::string> Load(std::string_view folder = "Flowcharts");
  // Adds a chart at the end; false (and a log line) when the name is taken.
  bool Add(FlowchartData data);

  const std::vector<std::unique_ptr<Flowchart>>& Charts() const { return charts_; }
  Flowchart* Find(std::string_view name) const;
  // The first chart, in list order, with a block of that name.
  Flowchart* FindBlockOwner(std::string_view block) const;

  Characters& GetCharacters() { return *characters_; }
  const Characters& GetCharacters() const { return *characters_; }
  // For every chart, now and added later.
  void SetHost(Host* host);

  // Update time for every chart, in list order. A host call during it must not destroy
  // the set.
  void Update(float dt);
  bool HasExecutingBlocks() const;
  void StopAllBlocks();

  // The problems of every chart, in list order.
  std::vector<Problem> Validate() const;

 private:
  std::vector<std::unique_ptr<Flowchart>> charts_;
  // On the heap, so the charts' pointers to it stay good.
  std::unique_ptr<Characters> characters_ = std::make_unique<Characters>();
  Host* host_ = nullptr;
};

}  // namespace engine::flow
