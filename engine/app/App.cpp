/*
 * Runs the frame loop and owns the live scene tree. Work that would disturb a walk in progress is
 * queued, as node references that may go null or as a pending scene name, and drained at a fixed
 * point: starts early in Step, destructions and the scene swap in EndFrame. The per-frame passes
 * share one cached node list, rebuilt only when marked stale. A scene must be registered before it
 * is requested, since both load calls refuse unknown names.
 */
#include "engine/app/App.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/Log.h"

namespace engine {
namespace {

// dt arrives as float (0.02f is a hair under 0.02): without slack a fixed step would slip.
constexpr double kFixedSlack = 1e-6;

}  // namespace

App::App() {
  root_ = std::make_unique<Node>();
  root_->app_ = this;
  root_->created_ = true;
  root_->enabled_ = true;
  root_->started_ = true;
}

App::~App() {
  DestroyScene();
}

void App::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_.Set(name, std::move(builder));
}

bool App::HasScene(std::string_view name) const {
  return scenes_.Contains(std::string(name));
}

Status App::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    const std::string error = "unknown scene '" + std::string(name) + "'";
    Log::Debug("LoadScene refused: " + error);
    return Status::Fail(error);
  }
  // There is one slot, so the last request before the swap wins; a refused name leaves an earlier
  // request standing.
  pendingScene_ = std::string(name);
  loadPending_ = true;
  return Status::Ok();
}

Status App::LoadSceneNow(std::string_view name) {
  if (!HasScene(name)) return LoadScene(name);
  if (frame_.InStep) {
    Log::Debug("LoadSceneNow inside a Step: the load waits for the end of the frame");
    return LoadScene(name);
  }
  // Drops any queued load, which would otherwise replace this scene at the end of the next Step.
  loadPending_ = false;
  pendingScene_.clear();
  ReplaceScene(std::string(name));
  return Status::Ok();
}

void App::ReplaceScene(const std::string& name) {
  SceneBuilder builder = *scenes_.Find(name);  // a copy: the builder may register scenes
  DestroyScene();
  root_ = std::make_unique<Node>(name);
  root_->app_ = this;
  root_->created_ = true;
  root_->enabled_ = true;
  root_->started_ = true;
  activeScene_ = name;
  frameNodesStale_ = true;
  if (builder) builder(*root_);
}

void App::DestroyScene() {
  if (!root_) return;
  // Teardown runs while root_ is still set; the tree is then moved out, so root_ is already null
  // while the nodes are freed. The queues are cleared last to drop whatever was queued along the
  // way.
  Node::Teardown(*root_);
  std::unique_ptr<Node> old = std::move(root_);
  old.reset();
  pendingStarted_.clear();
  pendingDestroy_.clear();
  pendingEnable_.clear();
  frameNodes_.clear();
  frameNodesStale_ = true;
}

bool App::NeedsFrames() const {
  return loadPending_ || !pendingStarted_.empty() || !pendingDestroy_.empty() ||
         tweens_.ActiveCount() > 0 || routines_.WaitsForFrames();
}

void App::QueueStarted(Node& node) {
  if (node.started_ || node.startQueued_) return;
  node.startQueued_ = true;
  pendingStarted_.push_back(node.Ref());
}

void App::QueueDestroy(Node& node) {
  pendingDestroy_.push_back(node.Ref());
}

void App::RunPendingStarts() {
  // Nodes made by a started hook get theirs in the same pass.
  while (!pendingStarted_.empty()) {
    std::vector<NodeRef> batch = std::move(pendingStarted_);
    pendingStarted_.clear();
    for (std::size_t i = 0; i < batch.size(); ++i) {
      Node* n = batch[i].Get();
      if (!n) continue;
      n->startQueued_ = false;
      // An inactive node is queued again when it is next enabled.
      if (n->started_ || n->destroying_ || !n->enabled_ || !n->ActiveInHierarchy() ||
          n->IsPendingDestroy()) {
        continue;
      }
      n->started_ = true;
      try {
        n->OnStarted();
      } catch (...) {
        // Nodes behind the one that threw go back in the queue: with A, B, C and B throwing, C
        // waits for the next pass, while B, already marked started, is not retried. The flag is
        // cleared first because QueueStarted ignores a node still marked queued.
        for (std::size_t j = i + 1; j < batch.size(); ++j) {
          if (Node* rest = batch[j].Get()) {
            rest->startQueued_ = false;
            QueueStarted(*rest);
          }
        }
        throw;
      }
    }
  }
}

void App::CollectFrameNodes(Node& node) {
  if (node.frameHooks_ != 0) frameNodes_.push_back(node.Ref());
  for (const auto& child : node.children_) {
    if (child->activeSelf_) CollectFrameNodes(*child);
  }
}

template <class Hook>
void App::ForEachUpdatable(unsigned char which, Hook hook) {
  // The list is rebuilt only between passes: what a hook changes in the tree takes effect
  // from the next pass, and the per-node checks below catch what left or died meanwhile.
  if (frameNodesStale_) {
    frameNodesStale_ = false;
    frameNodes_.clear();
    CollectFrameNodes(*root_);
  }
  bool emptied = false;
  struct Prune {
    std::vector<NodeRef>& Nodes;
    bool& Emptied;
    // Being a destructor, this also runs when a hook throws, and only after the loop, whose
    // indexes an erase would shift.
    ~Prune() {
      if (Emptied) {
        std::erase_if(Nodes, [](const NodeRef& ref) { return !ref || ref->frameHooks_ == 0; });
      }
    }
  } prune{frameNodes_, emptied};
  for (std::size_t i = 0; i < frameNodes_.size(); ++i) {
    Node* n = frameNodes_[i].Get();
    if (!n) {
      emptied = true;
      continue;
    }
    if ((n->frameHooks_ & which) == 0 || n->destroying_ || !n->started_ || !n->enabled_ ||
        !n->ActiveInHierarchy() || n->IsPendingDestroy()) {
      continue;
    }
    // The hook may destroy its own node, so n must not be read after the call.
    const NodeRef self = n->Ref();
    hook(*n);
    if (self && self->frameHooks_ == 0) emptied = true;
  }
}

void App::Step(float dt) {
  if (frame_.InStep) {
    Log::Debug("App::Step called from inside a Step: ignored");
    return;
  }
  // A NaN would stick in the time and the accumulator for good; as 0 the frame still runs and
  // counts.
  if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
  struct StepScope {
    FrameInfo& Frame;
    ~StepScope() {
      Frame.InStep = false;
      Frame.InEndOfFrame = false;
    }
  } scope{frame_};
  ++frame_.Frame;
  frame_.Time += static_cast<double>(dt);
  frame_.InStep = true;
  deltaTime_ = dt;

  if (inputHook_) inputHook_();

  RunPendingStarts();
  fixedAccumulator_ += static_cast<double>(dt);
  while (fixedAccumulator_ + kFixedSlack >= FixedStep) {
    // From an empty accumulator, a dt of 0.05 gives two updates and carries 0.01 over. The clamp
    // matters when the slack admits a step early: 0.0199999 - 0.02 would leave a negative
    // remainder.
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - FixedStep);
    ForEachUpdatable(Node::FixedHook, [](Node& n) { n.OnFixedUpdate(); });
  }

  ForEachUpdatable(Node::UpdateHook, [dt](Node& n) { n.OnUpdate(dt); });
  routines_.ResumeDue();
  tweens_.Advance(dt);
  ForEachUpdatable(Node::LateHook, [dt](Node& n) { n.OnLateUpdate(dt); });

  if (layoutHook_) layoutHook_();
  if (renderHook_) renderHook_();

  EndFrame();
}

void App::EndFrame() {
  frame_.InEndOfFrame = true;
  routines_.ResumeEndOfFrame();
  for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
    const NodeRef ref = pendingDestroy_[i];  // a copy: destroyed hooks may queue more
    Node* n = ref.Get();
    if (n && n != root_.get()) n->DestroyImmediate();
  }
  pendingDestroy_.clear();
  if (loadPending_) {
    // Reset before the swap, so that a load requested by the new scene's builder survives until
    // the end of the next Step.
    loadPending_ = false;
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    ReplaceScene(name);
  }
}

}  // namespace engine
