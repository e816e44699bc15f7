#pragma once

// The frame. A host (the windowed game, the headless runner, every test) calls Step(dt);
// nothing here reads the wall clock. One Step, in order:
//
//  1. input     - the input hook (the widget layer delivers pointer and key events);
//  2. start     - pending started hooks (nodes made since the last Step), then the fixed
//                 updates: 0..n steps of 0.02 s from an accumulator of frame time;
//  3. update    - OnUpdate(dt) of every active, started node that has one (see Node);
//  4. routines  - next-frame waits (never those begun in this Step), seconds waits whose
//                 time has come (a wait begun at time T for s resumes in the first Step
//                 whose time >= T + s), Until predicates;
//  5. tweens    - every tween advanced by dt;
//  6. late      - OnLateUpdate(dt) of every active, started node that has one;
//  7. layout    - the layout hook;
//  8. render    - the render hook (windowed host only);
//  9. end       - end-of-frame waits aimed at this Step, deferred destruction, then the
//                 requested scene load (old scene destroyed with its hooks, the new one
//                 built with its created hooks; its started hooks run at the next Step's 2).
//
// Time() and FrameCount() move at the start of a Step, so inside Step n FrameCount() is n.
// An end-of-frame wait begun inside phases 1-8 resumes in phase 9 of the same Step; begun
// outside any Step (say, in an OnCreated during LoadSceneNow) or during phase 9 itself, it
// resumes at the end of the next Step. Nodes made during a phase join the phases from the
// next Step on (after their started hook); a node destroyed or deactivated during a phase
// gets no further hooks in it. Within a phase nodes go in tree order (depth first, parent
// before children); nodes without work in a phase are not visited in it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/FrameInfo.h"
#include "engine/app/Node.h"
#include "engine/app/NodeRef.h"
#include "engine/app/RoutineScheduler.h"
#include "engine/app/TweenRunner.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Status.h"

namespace engine {

class App {
 public:
  using SceneBuilder = std::function<void(Node& root)>;
  using PhaseHook = std::function<void()>;
  static constexpr double FixedStep = 0.02;

  App();
  // Destroys the scene with its disabled/destroyed hooks.
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Carried out at the end of the current (or, outside a Step, the next) Step.
  Status LoadScene(std::string_view name);
  // Replaces the scene at once; inside a Step this falls back to LoadScene.
  Status LoadSceneNow(std::string_view name);
  const std::string& ActiveSceneName() const { return activeScene_; }

  // The root of the loaded scene; present (empty) before the first load too.
  Node& Root() { return *root_; }

  void Step(float dt);

  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  double Time() const { return frame_.Time; }
  int64_t FrameCount() const { return frame_.Frame; }
  float DeltaTime() const { return deltaTime_; }
  bool InStep() const { return frame_.InStep; }
  const FrameInfo& Frame() const { return frame_; }

  void SetInputPhase(PhaseHook hook) { inputHook_ = std::move(hook); }
  void SetLayoutPhase(PhaseHook hook) { layoutHook_ = std::move(hook); }
  void SetRenderPhase(PhaseHook hook) { renderHook_ = std::move(hook); }

  RoutineScheduler& Routines() { return routines_; }
  TweenRunner& Tweens() { return tweens_; }

  // Whether the next Step has work of its own that needs frames: a tween running, a routine
  // waiting for a frame or checking a condition every frame, started hooks, destructions or a
  // scene load pending. Otherwise a host may step less often until an event or NextWake().
  bool NeedsFrames() const;
  // The frame time at which the earliest seconds wait of a routine resumes; empty when none.
  std::optional<double> NextWake() const { return routines_.NextTimeWait(); }

  // The nodes the per-frame phases visit: those of the active tree whose per-frame hooks are
  // not known to be empty (as of the last phase run).
  std::size_t FrameNodeCount() const { return frameNodes_.size(); }

 private:
  friend class Node;

  void QueueStarted(Node& node);
  void QueueDestroy(Node& node);
  void RunPendingStarts();
  template <class Hook>
  void ForEachUpdatable(unsigned char which, Hook hook);
  void CollectFrameNodes(Node& node);
  void EndFrame();
  void ReplaceScene(const std::string& name);
  void DestroyScene();

  // Declared first so they outlive the tree: nodes stop their routines and tweens as they go.
  FrameInfo frame_;
  RoutineScheduler routines_{frame_};
  TweenRunner tweens_{frame_};

  OrderedMap<std::string, SceneBuilder> scenes_;
  std::unique_ptr<Node> root_;
  std::string activeScene_;
  std::string pendingScene_;
  bool loadPending_ = false;
  bool quitRequested_ = false;
  float deltaTime_ = 0.0f;
  double fixedAccumulator_ = 0.0;

  PhaseHook inputHook_;
  PhaseHook layoutHook_;
  PhaseHook renderHook_;

  std::vector<NodeRef> pendingStarted_;
  std::vector<NodeRef> pendingDestroy_;
  std::vector<NodeRef> pendingEnable_;  // filled while a subtree is being attached
  // Nodes with per-frame work, in tree order; rebuilt when the tree's shape or activation
  // changed, pruned when nodes turn out to have none.
  std::vector<NodeRef> frameNodes_;
  bool frameNodesStale_ = true;
  int attachDepth_ = 0;
};

}  // namespace engine
