/*
 * Keeps the scene tree and takes nodes through their created, enabled, disabled and destroyed
 * hooks, while code in those hooks may change the same tree. The passes that run hooks therefore
 * gather NodeRefs first and look at each node again when its turn comes. AddChild on a live parent
 * leads to AttachLive, which creates the whole subtree before enabling its active nodes; SetActive
 * and SetParent meet in ApplyActivationChange, and Teardown ends a subtree's life. Started hooks
 * and deferred destruction are only queued on the App.
 */
#include "engine/app/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Counts nested AttachLive calls in the App; as a scope object it also restores the count when a
// created hook throws.
struct AttachDepth {
  explicit AttachDepth(int& depth) : Depth(depth) { ++Depth; }
  ~AttachDepth() { --Depth; }
  int& Depth;
};

}  // namespace

Node::Node(std::string name) : name_(std::move(name)), self_(std::make_shared<Node*>(this)) {}

// Clearing the shared slot first makes every NodeRef to this node read as null for the rest of the
// destruction.
Node::~Node() {
  *self_ = nullptr;
  // A node torn down has already stopped its routines and tweens; this covers the rest.
  if (app_ && created_ && !destroying_) {
    app_->routines_.StopOwnedBy(this);
    app_->tweens_.KillOwnedBy(this);
  }
}

void Node::OnFixedUpdate() {
  frameHooks_ &= static_cast<unsigned char>(~FixedHook);
}

void Node::OnUpdate(float /*dt*/) {
  frameHooks_ &= static_cast<unsigned char>(~UpdateHook);
}

void Node::OnLateUpdate(float /*dt*/) {
  frameHooks_ &= static_cast<unsigned char>(~LateHook);
}

void Node::TreeChanged() {
  // Only marks the App's list as stale, so many changes in a row cost one flag write each.
  if (app_) app_->frameNodesStale_ = true;
}

Node* Node::ChildAt(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = SiblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  TreeChanged();
  auto first = siblings.begin();
  if (from < to) {
    // Rotating shifts the nodes in between by one and keeps their order: moving index 1 to 3 in A
    // B C D gives A C D B.
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
  if (!child) throw std::invalid_argument("Node::AddChild: no node given");
  // The reference stays valid after the move below, since only the owning pointer changes hands,
  // not the node.
  Node& added = *child;
  added.parent_ = this;
  children_.push_back(std::move(child));
  TreeChanged();
  // Children added to a node being torn down go with it, without hooks.
  if (created_ && !destroying_ && app_) AttachLive(added, *app_);
  return added;
}

// Naming the current parent succeeds without changing the sibling order. A node without a parent
// is refused because its owner is outside the tree, so there is no list to take it from.
bool Node::SetParent(Node& parent) {
  if (&parent == parent_) return true;
  if (!parent_) return false;
  // Walks up from the new parent; meeting this node means the move would make it its own ancestor.
  for (const Node* n = &parent; n; n = n->parent_) {
    if (n == this) return false;
  }
  if (parent.app_ != app_ || parent.created_ != created_ || parent.destroying_ || destroying_) {
    return false;
  }
  // Must be read before Release, which clears parent_ and with it the link to the old ancestors.
  const bool wasActive = ActiveInHierarchy();
  std::unique_ptr<Node> self = Release();
  self->parent_ = &parent;
  parent.children_.push_back(std::move(self));
  TreeChanged();
  if (created_) ApplyActivationChange(wasActive);
  return true;
}

// Takes the node out of its parent's list and hands ownership to the caller; dropping the result
// frees the subtree. The parent must not be null, which both callers check first.
std::unique_ptr<Node> Node::Release() {
  TreeChanged();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

Node* Node::Find(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

Node* Node::FindPath(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Node* current = this;
  while (true) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    // Empty parts never match, so "/a", "a//b" and "a/" all give null.
    if (part.empty()) return nullptr;
    current = current->Find(part);
    if (!current) return nullptr;
    if (slash == std::string_view::npos) return const_cast<Node*>(current);
    path.remove_prefix(slash + 1);
  }
}

Node* Node::FindDeep(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Node* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->activeSelf_) return false;
  }
  return true;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  // Off-tree only the flag changes; CreateTree and AttachLive act on it once the node goes live.
  if (!created_ || destroying_) return;
  ApplyActivationChange(wasActive);
}

// Compares the state before a change with the state now and runs the enabled or disabled hooks
// below this node only if they differ. Callers must sample wasActive before they change anything.
void Node::ApplyActivationChange(bool wasActive) {
  const bool nowActive = ActiveInHierarchy();
  if (wasActive == nowActive) return;
  TreeChanged();
  std::vector<NodeRef> nodes;
  CollectActiveSubtree(nodes);
  // Each node is checked again when its turn comes: an earlier hook may have changed it.
  for (const NodeRef& ref : nodes) {
    Node* n = ref.Get();
    if (!n || n->destroying_) continue;
    if (!nowActive) {
      // An earlier hook switched this node back on, so it must not be disabled now.
      if (n->ActiveInHierarchy()) continue;
      app_->routines_.StopOwnedBy(n);
      if (n->enabled_) {
        // Cleared before the hook, so a change of activation made inside it can't disable the same
        // node twice.
        n->enabled_ = false;
        n->OnDisabled();
      }
    } else if (n->created_ && !n->enabled_ && n->ActiveInHierarchy()) {
      n->Enable();
    }
  }
}

void Node::CollectActiveSubtree(std::vector<NodeRef>& out) {
  out.push_back(Ref());
  for (const auto& child : children_) {
    // Below a child that is itself inactive nothing was active before or is active now, so that
    // branch is left out.
    if (child->activeSelf_) child->CollectActiveSubtree(out);
  }
}

void Node::CollectSubtree(std::vector<NodeRef>& out) {
  // A subtree already being torn down is left to the Teardown that is working on it.
  if (destroying_) return;
  out.push_back(Ref());
  for (const auto& child : children_)
    child->CollectSubtree(out);
}

void Node::Enable() {
  enabled_ = true;
  app_->QueueStarted(*this);
  OnEnabled();
}

// Creates the subtree at once, but only the outermost call enables it. The inner scope ends before
// the depth is tested, so a count above 0 means another AttachLive is still creating nodes and
// will enable these too.
void Node::AttachLive(Node& top, App& app) {
  {
    AttachDepth depth(app.attachDepth_);
    CreateTree(top, app);
  }
  // Subtrees attached from created hooks are enabled together with the outermost one.
  if (app.attachDepth_ > 0) return;
  // The list is taken out first because enabled hooks may attach further subtrees, which fill and
  // empty pendingEnable_ themselves.
  std::vector<NodeRef> created = std::move(app.pendingEnable_);
  app.pendingEnable_.clear();
  for (const NodeRef& ref : created) {
    Node* n = ref.Get();
    if (n && n->created_ && !n->enabled_ && !n->destroying_ && n->ActiveInHierarchy()) {
      n->Enable();
    }
  }
}

void Node::CreateTree(Node& node, App& app) {
  if (node.created_ || node.destroying_) return;
  const NodeRef self = node.Ref();
  node.app_ = &app;
  node.created_ = true;
  app.pendingEnable_.push_back(self);
  // Destroy on an off-tree node only sets the flag; it gets its place in the queue here.
  if (node.pendingDestroy_) app.QueueDestroy(node);
  node.OnCreated();
  // The created hook may have freed this node, after which node must not be touched.
  if (!self) return;
  std::vector<NodeRef> children;
  children.reserve(node.children_.size());
  for (const auto& child : node.children_)
    children.push_back(child->Ref());
  for (const NodeRef& ref : children) {
    Node* child = ref.Get();
    // Skips children that the created hook removed or moved, and those it added, which AddChild
    // has already created.
    if (child && child->parent_ == &node && !child->created_) CreateTree(*child, app);
  }
}

// Works in three passes: mark the whole subtree, disable it, then run the destroyed hooks, parents
// before children. Marking comes first so that hooks can't start routines on these nodes or bring
// new children to life under them. It frees nothing itself; the nodes go when their owner lets go
// of them.
void Node::Teardown(Node& top) {
  std::vector<NodeRef> nodes;
  top.CollectSubtree(nodes);
  for (const NodeRef& ref : nodes) {
    ref->destroying_ = true;
    ref->pendingDestroy_ = true;
  }
  App* app = top.app_;
  for (const NodeRef& ref : nodes) {
    Node* n = ref.Get();
    if (!n) continue;
    if (app) app->routines_.StopOwnedBy(n);
    if (n->enabled_) {
      n->enabled_ = false;
      n->OnDisabled();
    }
  }
  for (const NodeRef& ref : nodes) {
    Node* n = ref.Get();
    if (!n) continue;
    if (app) {
      app->routines_.StopOwnedBy(n);
      app->tweens_.KillOwnedBy(n);
    }
    if (n->created_) n->OnDestroyed();
  }
}

void Node::Destroy() {
  if (pendingDestroy_ || destroying_) return;
  // A live node without a parent is the root. Off-tree, the same call just leaves the flag for
  // CreateTree.
  if (app_ && !parent_) {
    Log::Debug("Destroy ignored on the scene root: load another scene instead");
    return;
  }
  pendingDestroy_ = true;
  if (created_ && app_) app_->QueueDestroy(*this);
}

void Node::DestroyChildren() {
  // Copies the list so that it doesn't depend on children_ staying unchanged during the calls.
  std::vector<NodeRef> children;
  children.reserve(children_.size());
  for (const auto& child : children_)
    children.push_back(child->Ref());
  for (const NodeRef& ref : children) {
    if (Node* child = ref.Get()) child->Destroy();
  }
}

void Node::DestroyImmediate() {
  if (destroying_) return;
  if (!parent_) {
    Log::Debug("DestroyImmediate ignored on '" + name_ +
               "': a node without a parent is owned elsewhere");
    return;
  }
  const NodeRef self = Ref();
  if (created_) Teardown(*this);
  Node* node = self.Get();
  if (!node || !node->parent_) return;  // a hook freed or detached it
  node->Release();                      // the returned owner frees the subtree here
}

bool Node::IsPendingDestroy() const {
  // The flag is set on the node Destroy was called on, so descendants learn of it only by looking
  // upwards.
  for (const Node* n = this; n; n = n->parent_) {
    if (n->pendingDestroy_) return true;
  }
  return false;
}

RoutineHandle Node::StartRoutine(Routine routine) {
  if (!created_ || !app_ || destroying_ || !ActiveInHierarchy()) {
    Log::Debug("StartRoutine refused: node '" + name_ + "' is not active in a live tree");
    return {};
  }
  return app_->routines_.Start(this, std::move(routine));
}

void Node::StopAllRoutines() {
  if (app_) app_->routines_.StopOwnedBy(this);
}

}  // namespace engine
