#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/app/Recorder.h"

namespace engine::test {
namespace {

// Only the late hook; the other two are Node's own.
class LateOnly : public Node {
 public:
  using Node::Node;
  int Lates = 0;

 protected:
  void OnLateUpdate(float) override { ++Lates; }
};

// An override that chains to the class it derives from, as ListView does to ScrollView.
class Moving : public Node {
 public:
  using Node::Node;
  int Moves = 0;

 protected:
  void OnUpdate(float) override { ++Moves; }
};

class Snapping : public Moving {
 public:
  using Moving::Moving;
  int Snaps = 0;

 protected:
  void OnUpdate(float dt) override {
    Moving::OnUpdate(dt);
    ++Snaps;
  }
};

// Writes its name into a shared list on each update.
class Named : public Node {
 public:
  Named(std::string name, Events& order) : Node(std::move(name)), order_(order) {}

 protected:
  void OnUpdate(float) override { order_.push_back(Name()); }

 private:
  Events& order_;
};

TEST(FrameWork, NodesWithoutPerFrameWorkAreNotVisited) {
  Events events;  // outlives the App, whose end runs hooks
  App app;
  for (int i = 0; i < 300; ++i) {
    Node& branch = app.Root().Add<Node>("branch");
    branch.Add<Node>("leaf");
    branch.Add<Node>("leaf");
  }
  auto& worker = app.Root().ChildAt(150)->Add<RecNode>("worker", events);
  auto& late = app.Root().Add<LateOnly>("late");
  app.Step(0.02f);  // each node's empty hooks are found out once
  app.Step(0.02f);
  EXPECT_EQ(app.FrameNodeCount(), 2u);
  StepFrames(app, 10);
  EXPECT_EQ(worker.Updates, 12);
  EXPECT_EQ(worker.Lates, 12);
  EXPECT_EQ(late.Lates, 12);
  EXPECT_EQ(app.FrameNodeCount(), 2u);
}

TEST(FrameWork, AnOverrideThatChainsToItsBaseKeepsBoth) {
  App app;
  auto& snap = app.Root().Add<Snapping>("snap");
  StepFrames(app, 5);
  EXPECT_EQ(snap.Moves, 5);
  EXPECT_EQ(snap.Snaps, 5);
  EXPECT_EQ(app.FrameNodeCount(), 1u);
}

TEST(FrameWork, VisitsFollowTheTreeAsItChanges) {
  Events order;
  App app;
  auto& a = app.Root().Add<Named>("a", order);
  auto& quiet = app.Root().Add<Node>("quiet");
  auto& c = app.Root().Add<Named>("c", order);
  StepFrames(app, 2);  // "quiet" is found to have no work
  order.clear();

  quiet.Add<Named>("b", order);  // under a node that is not visited itself
  app.Step(kDt);                 // b starts and joins from here
  EXPECT_EQ(order, (Events{"a", "b", "c"}));

  order.clear();
  c.SetSiblingIndex(0);
  a.SetActive(false);
  app.Step(kDt);
  EXPECT_EQ(order, (Events{"c", "b"}));

  order.clear();
  a.SetActive(true);
  quiet.Destroy();  // b goes with it: no more updates from now on
  app.Step(kDt);
  app.Step(kDt);
  EXPECT_EQ(order, (Events{"c", "a", "c", "a"}));
}

}  // namespace
}  // namespace engine::test
