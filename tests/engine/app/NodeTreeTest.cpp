/*
 * Checks name and path lookup, sibling order, activity inherited from parents, and reparenting.
 * Lookup and activity are tested on a small tree that belongs to no App, while the reparenting
 * test builds its own App because hooks run only in a live tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/app/Recorder.h"

namespace engine::test {
namespace {

std::vector<std::string> ChildNames(const Node& node) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < node.ChildCount(); ++i)
    names.push_back(node.ChildAt(i)->Name());
  return names;
}

class NodeTree : public ::testing::Test {
 protected:
  // Gives root the children a and same; a holds b, with c below it, and another same. The repeated
  // name shows which match a lookup prefers.
  NodeTree() {
    auto& a = root.Add<Node>("a");
    a.Add<Node>("b").Add<Node>("c");
    a.Add<Node>("same");
    root.Add<Node>("same").Add<Node>("deep");
  }
  Node root{"root"};
};

TEST_F(NodeTree, FindLooksAtDirectChildrenOnly) {
  EXPECT_NE(root.Find("a"), nullptr);
  EXPECT_EQ(root.Find("b"), nullptr);
  EXPECT_EQ(root.Find("same"), root.ChildAt(1));
}

TEST_F(NodeTree, FindPathFollowsNamesAndRejectsBadPaths) {
  struct Case {
    const char* path;
    const char* found;  // nullptr: not found
  };
  // Each segment must name a direct child of the node before it, so a/c fails for skipping b. A
  // leading, doubled or trailing slash makes an empty segment, which matches nothing.
  const Case cases[] = {
      {"a", "a"},    {"a/b", "b"},      {"a/b/c", "c"},  {"same/deep", "deep"}, {"a/c", nullptr},
      {"", nullptr}, {"a//b", nullptr}, {"/a", nullptr}, {"a/b/", nullptr},     {"x/b", nullptr},
  };
  for (const Case& c : cases) {
    Node* n = root.FindPath(c.path);
    if (c.found == nullptr) {
      EXPECT_EQ(n, nullptr) << c.path;
    } else {
      ASSERT_NE(n, nullptr) << c.path;
      EXPECT_EQ(n->Name(), c.found) << c.path;
    }
  }
}

TEST_F(NodeTree, FindDeepIsDepthFirstInChildOrder) {
  ASSERT_NE(root.FindDeep("c"), nullptr);
  EXPECT_EQ(root.FindDeep("c")->Parent()->Name(), "b");
  // "a/same" comes before the root's own "same" in depth-first order
  EXPECT_EQ(root.FindDeep("same")->Parent()->Name(), "a");
  // The search covers what lies below the node, not the node itself.
  EXPECT_EQ(root.FindDeep("root"), nullptr);
}

TEST_F(NodeTree, SiblingIndexMovesAndClamps) {
  Node parent("p");
  for (const char* n : {"0", "1", "2", "3"})
    parent.Add<Node>(n);
  struct Case {
    const char* node;
    int to;
    std::vector<std::string> order;
  };
  // The rows build on each other, so their order matters. The index is the place after the move:
  // taking 0 out of 0 1 2 3 and putting it at 2 gives 1 2 0 3, while 99 and -5 are clamped to 3
  // and 0.
  const Case cases[] = {
      {"0", 2, {"1", "2", "0", "3"}},
      {"3", 0, {"3", "1", "2", "0"}},
      {"1", 99, {"3", "2", "0", "1"}},
      {"0", -5, {"0", "3", "2", "1"}},
  };
  for (const Case& c : cases) {
    Node* n = parent.Find(c.node);
    n->SetSiblingIndex(c.to);
    EXPECT_EQ(ChildNames(parent), c.order) << c.node << " -> " << c.to;
    EXPECT_EQ(n->SiblingIndex(), std::clamp(c.to, 0, 3));
  }
}

TEST_F(NodeTree, ActiveInHierarchyFollowsAncestors) {
  Node* c = root.FindPath("a/b/c");
  EXPECT_TRUE(c->ActiveInHierarchy());
  root.Find("a")->SetActive(false);
  EXPECT_FALSE(c->ActiveInHierarchy());
  EXPECT_TRUE(c->ActiveSelf());
  root.Find("a")->SetActive(true);
  EXPECT_TRUE(c->ActiveInHierarchy());
}

TEST_F(NodeTree, SetParentMovesALiveNodeAndRefusesCycles) {
  Events events;  // outlives the App, whose end runs hooks
  App app;
  auto& left = app.Root().Add<RecNode>("left", events);
  auto& right = app.Root().Add<RecNode>("right", events);
  auto& moved = left.Add<RecNode>("moved", events);
  right.SetActive(false);
  events.clear();

  EXPECT_TRUE(moved.SetParent(right));
  EXPECT_EQ(moved.Parent(), &right);
  EXPECT_EQ(left.ChildCount(), 0u);
  EXPECT_EQ(events, (Events{"moved:disabled"}));  // under an inactive parent now
  // A node cannot go under itself or its descendants; moved sits under right since the first call,
  // and left is below the App's root.
  EXPECT_FALSE(left.SetParent(left));
  EXPECT_FALSE(right.SetParent(moved));  // into its own subtree
  EXPECT_FALSE(app.Root().SetParent(left));
}

TEST_F(NodeTree, OffTreeNodesRunNothingAndRefuseRoutines) {
  EXPECT_EQ(root.GetApp(), nullptr);
  EXPECT_FALSE(root.IsLive());
  Routine r = []() -> Routine { co_return; }();
  EXPECT_FALSE(root.StartRoutine(std::move(r)).IsRunning());
}

}  // namespace
}  // namespace engine::test
