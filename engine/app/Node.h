#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/Color.h"
#include "engine/app/NodeRef.h"
#include "engine/app/Routine.h"
#include "engine/app/RoutineHandle.h"

namespace engine {

class App;

// An element of the scene tree. Managers, windows and widgets are all Node subclasses that
// override the lifecycle hooks they need. A node owns its children; the App owns the root.
//
// Hooks, in order: OnCreated (entering a live tree) -> OnEnabled (each activation in the
// hierarchy) -> OnStarted (once, before its first fixed update or update) -> OnFixedUpdate
// -> OnUpdate -> OnLateUpdate -> OnDisabled -> OnDestroyed. A subtree attached to a live
// tree gets all its created hooks first (parent before children, in order), then the
// enabled hooks of its active nodes; started hooks run at the next Step's start phase.
//
// Per-frame work is opt-in: a node takes the fixed, update and late hooks it overrides, and
// the App visits it in those phases only. Node's own per-frame hooks are private, so an
// override can chain to a class between (ScrollView::OnUpdate) but never to Node's empty one:
// the first call that reaches Node's hook tells the App that the node has no such work, and it
// is not visited in that phase again.
class Node {
 public:
  explicit Node(std::string name = {});
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // The App of the live tree this node is in; null while the node is off-tree.
  App* GetApp() const { return app_; }
  // True once the node has entered a live tree (its created hook ran).
  bool IsLive() const { return created_; }
  NodeRef Ref() const { return NodeRef(self_); }

  // --- tree ---
  Node* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  Node* ChildAt(std::size_t index) const;
  int SiblingIndex() const;
  // Moves this node among its siblings; the index is clamped to the valid range.
  void SetSiblingIndex(int index);

  Node& AddChild(std::unique_ptr<Node> child);
  template <class T, class... A>
  T& Add(A&&... args) {
    auto child = std::make_unique<T>(std::forward<A>(args)...);
    T& added = *child;
    AddChild(std::move(child));
    return added;
  }
  // Moves this node under another parent of the same tree (not into its own subtree).
  // Returns false when refused. Only the enabled/disabled hooks of the move run.
  bool SetParent(Node& parent);

  // A direct child by name; "a/b/c" by a path of direct children; any descendant (depth first).
  Node* Find(std::string_view name) const;
  Node* FindPath(std::string_view path) const;
  Node* FindDeep(std::string_view name) const;

  // --- activation ---
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // --- destruction ---
  // Deferred to the end of the frame: until then the node stays in the tree and is found.
  void Destroy();
  // Destroys the children present now (deferred); children added afterwards survive.
  void DestroyChildren();
  // Runs the disabled/destroyed hooks of the subtree and frees it now. Never call it on the
  // node whose hook is running (use Destroy). The scene root is destroyed only by its App.
  void DestroyImmediate();
  // True when this node or one of its ancestors is going to be destroyed.
  bool IsPendingDestroy() const;

  // --- routines ---
  // Runs the routine at once up to its first wait; refused (logged) on an inactive node.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // --- layout and look (plain data; the widget layer reads it) ---
  float X = 0.0f;  // position of the pivot relative to the anchors
  float Y = 0.0f;
  float Width = 0.0f;
  float Height = 0.0f;
  float AnchorMinX = 0.5f;
  float AnchorMinY = 0.5f;
  float AnchorMaxX = 0.5f;
  float AnchorMaxY = 0.5f;
  float PivotX = 0.5f;
  float PivotY = 0.5f;
  float ScaleX = 1.0f;
  float ScaleY = 1.0f;
  float Rotation = 0.0f;  // degrees
  float Opacity = 1.0f;   // multiplies down the tree
  // A further scale about the pivot that the node asks for itself (a text box follows the
  // reader's text size); multiplies down the tree like ScaleX/ScaleY.
  virtual float SelfScale() const { return 1.0f; }
  engine::Color Tint;

 protected:
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

 private:
  friend class App;

  // The per-frame hooks (see the class comment); overrides may be protected or public.
  virtual void OnFixedUpdate();
  virtual void OnUpdate(float dt);
  virtual void OnLateUpdate(float dt);
  enum FrameHook : unsigned char { FixedHook = 1, UpdateHook = 2, LateHook = 4 };
  // Tells the App that the tree's shape or activation changed (its per-frame list is stale).
  void TreeChanged();

  static void AttachLive(Node& top, App& app);
  static void CreateTree(Node& node, App& app);
  static void Teardown(Node& top);
  void CollectActiveSubtree(std::vector<NodeRef>& out);
  void CollectSubtree(std::vector<NodeRef>& out);
  void Enable();
  void ApplyActivationChange(bool wasActive);
  std::unique_ptr<Node> Release();

  std::string name_;
  Node* parent_ = nullptr;
  App* app_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::shared_ptr<Node*> self_;
  bool activeSelf_ = true;
  bool created_ = false;
  bool enabled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool pendingDestroy_ = false;
  bool destroying_ = false;
  unsigned char frameHooks_ = FixedHook | UpdateHook | LateHook;  // not yet found to be empty
};

}  // namespace engine
