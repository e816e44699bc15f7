/*
 * Owns the content's charts and treats them as one group. Load reads the list file, then each
 * named chart through ReadFlowchart, and hands the parsed data to Add, which gives the new chart
 * the shared characters and the current host. One bad entry is reported and skipped, while an
 * unreadable list ends the load. Lookups, updates, stops and validation then walk the charts in
 * list order.
 */
#include "engine/flow/FlowchartSet.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "engine/flow/FlowchartReader.h"
#include "engine/io/Resources.h"
#include "engine/json/Reflect.h"

namespace engine::flow {

std::vector<std::string> FlowchartSet::Load(std::string_view folder) {
  std::vector<std::string> errors;
  const std::string base(folder);
  const std::string listPath = base + "/" + std::string(kListName);
  std::string text;
  if (Status s = Resources::ReadText(listPath, text); !s) {
    errors.push_back(s.Error());
    return errors;
  }
  std::vector<std::string> names;
  if (Status s = json::Read(text, names); !s) {
    errors.push_back(listPath + ": " + s.Error());
    return errors;
  }
  std::set<std::string> listed;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    const std::string at = listPath + ": [" + std::to_string(i) + "] \"" + name + "\"";
    const std::string path = base + "/" + name;
    if (name.empty() || !Resources::IsSafeResourcePath(path)) {
      errors.push_back(at + ": not a flowchart name inside " + base);
      continue;
    }
    // The set catches a repeat whose first entry failed to read and so never became a chart; Find
    // catches a name taken before this Load.
    if (!listed.insert(name).second || Find(name) != nullptr) {
      errors.push_back(at + ": listed twice");
      continue;
    }
    std::string chartText;
    if (Status s = Resources::ReadText(path, chartText); !s) {
      errors.push_back(at + ": " + s.Error());
      continue;
    }
    FlowchartData data;
    if (Status s = ReadFlowchart(chartText, name, path, data); !s) {
      errors.push_back(s.Error());
      continue;
    }
    Add(std::move(data));
  }
  return errors;
}

bool FlowchartSet::Add(FlowchartData data) {
  if (Find(data.Name) != nullptr) {
    Log::Debug("a second flowchart named " + data.Name + " is not added");
    return false;
  }
  // Characters and host are set before the chart is stored, so a chart added after SetHost shows
  // through the same host as the rest.
  auto chart = std::make_unique<Flowchart>(std::move(data));
  chart->SetCharacters(characters_.get());
  chart->SetHost(host_);
  charts_.push_back(std::move(chart));
  return true;
}

Flowchart* FlowchartSet::Find(std::string_view name) const {
  for (const auto& c : charts_) {
    if (c->Name() == name) return c.get();
  }
  return nullptr;
}

Flowchart* FlowchartSet::FindBlockOwner(std::string_view block) const {
  for (const auto& c : charts_) {
    if (c->HasBlock(block)) return c.get();
  }
  return nullptr;
}

void FlowchartSet::SetHost(Host* host) {
  host_ = host;
  for (const auto& c : charts_)
    c->SetHost(host);
}

void FlowchartSet::Update(float dt) {
  // By index: a host call may add a chart.
  for (std::size_t i = 0; i < charts_.size(); ++i)
    charts_[i]->Update(dt);
}

bool FlowchartSet::HasExecutingBlocks() const {
  return std::any_of(charts_.begin(), charts_.end(),
                     [](const auto& c) { return c->HasExecutingBlocks(); });
}

// By index, as in Update: stopping a block can reach the host's BlockEnded, and a chart added
// there would invalidate iterators. The size is read again each round, so the added chart is
// stopped too.
void FlowchartSet::StopAllBlocks() {
  for (std::size_t i = 0; i < charts_.size(); ++i)
    charts_[i]->StopAllBlocks();
}

std::vector<Problem> FlowchartSet::Validate() const {
  std::vector<Problem> all;
  for (const auto& c : charts_) {
    std::vector<Problem> some = flow::Validate(c->Data());
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

}  // namespace engine::flow
