/*
 * Gives the engine tests a node that logs and counts its hooks, and a fixed frame length to step
 * an App with. Tests add RecNodes, step, then compare the shared list or the counters. The list is
 * held by reference and must outlive the nodes, which still write to it while being torn down.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/Node.h"

namespace engine::test {

// Exact in binary, so 64 frames add up to 1.0 without rounding. It is shorter than the 0.02 s
// fixed step, so a new App's first such frame runs no fixed step.
constexpr float kDt = 1.0f / 64.0f;

using Events = std::vector<std::string>;

// A node that writes each hook it receives as "name:hook" into a shared list; the per-frame
// hooks are recorded only when asked, to keep the lists short.
class RecNode : public Node {
 public:
  RecNode(std::string name, Events& events, bool recordFrames = false)
      : Node(std::move(name)), events_(events), recordFrames_(recordFrames) {}

  std::function<void(RecNode&)> WhenCreated;
  // Called after the hook is counted and logged, so Updates already includes the current one.
  std::function<void(RecNode&)> WhenUpdated;
  std::function<void(RecNode&)> WhenDestroyed;
  int Fixed = 0;
  int Updates = 0;
  int Lates = 0;

 protected:
  void OnCreated() override {
    Put("created");
    if (WhenCreated) WhenCreated(*this);
  }
  void OnEnabled() override { Put("enabled"); }
  void OnStarted() override { Put("started"); }
  void OnFixedUpdate() override {
    ++Fixed;
    if (recordFrames_) Put("fixed");
  }
  void OnUpdate(float) override {
    ++Updates;
    if (recordFrames_) Put("update");
    if (WhenUpdated) WhenUpdated(*this);
  }
  void OnLateUpdate(float) override {
    ++Lates;
    if (recordFrames_) Put("late");
  }
  void OnDisabled() override { Put("disabled"); }
  void OnDestroyed() override {
    Put("destroyed");
    if (WhenDestroyed) WhenDestroyed(*this);
  }

 private:
  void Put(const char* hook) { events_.push_back(Name() + ":" + hook); }
  Events& events_;
  bool recordFrames_;
};

inline void StepFrames(App& app, int frames) {
  for (int i = 0; i < frames; ++i)
    app.Step(kDt);
}

}  // namespace engine::test
