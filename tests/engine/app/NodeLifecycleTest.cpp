/*
 * Checks, by comparing recorded hook lines, when nodes are created, enabled, started, updated,
 * disabled and destroyed, and when scenes swap. Creation and enabling happen at once when an
 * active node joins a live tree, and starting waits for the next Step. Destroy and LoadScene wait
 * for the end of the frame, while DestroyImmediate and LoadSceneNow act on the spot. Tests clear
 * the shared list between stages, so an expectation covers the lines since the last clear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/engine/app/Recorder.h"

namespace engine::test {
namespace {

class NodeLifecycle : public ::testing::Test {
 protected:
  Events events;  // outlives the App, whose end runs hooks
  // Members are destroyed in reverse order, so the App goes first and its nodes can still write
  // their last lines into the list.
  App app;
};

TEST_F(NodeLifecycle, HooksRunInOrderAcrossASceneLifetime) {
  app.RegisterScene("One", [this](Node& root) { root.Add<RecNode>("a", events, true); });
  app.RegisterScene("Two", [](Node&) {});
  ASSERT_TRUE(app.LoadSceneNow("One").IsOk());
  EXPECT_EQ(events, (Events{"a:created", "a:enabled"}));
  events.clear();

  app.Step(0.02f);  // exactly one fixed step
  EXPECT_EQ(events, (Events{"a:started", "a:fixed", "a:update", "a:late"}));
  events.clear();

  ASSERT_TRUE(app.LoadScene("Two").IsOk());
  EXPECT_TRUE(events.empty());
  app.Step(0.0f);  // no fixed step at dt 0
  EXPECT_EQ(events, (Events{"a:update", "a:late", "a:disabled", "a:destroyed"}));
  EXPECT_EQ(app.ActiveSceneName(), "Two");
}

TEST_F(NodeLifecycle, SceneBuiltNodesAllCreateBeforeAnyStarts) {
  app.RegisterScene("S", [this](Node& root) {
    auto& a = root.Add<RecNode>("a", events);
    a.Add<RecNode>("a1", events);
    root.Add<RecNode>("b", events);
  });
  ASSERT_TRUE(app.LoadSceneNow("S").IsOk());
  app.Step(kDt);
  // The root is live while the builder runs, so a node is enabled right after its own creation,
  // before its child is added. Starting comes later, in the step, parent before child.
  EXPECT_EQ(events, (Events{"a:created", "a:enabled", "a1:created", "a1:enabled", "b:created",
                            "b:enabled", "a:started", "a1:started", "b:started"}));
  auto* a = static_cast<RecNode*>(app.Root().Find("a"));
  EXPECT_EQ(a->Updates, 1);
}

TEST_F(NodeLifecycle, OffTreeSubtreeGetsAllCreatedThenEnabledWhenAttached) {
  auto top = std::make_unique<RecNode>("top", events);
  auto& mid = top->Add<RecNode>("mid", events);
  mid.Add<RecNode>("leaf", events);
  auto& off = top->Add<RecNode>("off", events);
  off.SetActive(false);
  EXPECT_TRUE(events.empty());  // nothing runs off-tree
  EXPECT_EQ(top->GetApp(), nullptr);

  // Attaching runs two passes down the subtree, parents first: created reaches the inactive node
  // too, enabled skips it. The references taken earlier stay valid because only ownership moves.
  app.Root().AddChild(std::move(top));
  EXPECT_EQ(events, (Events{"top:created", "mid:created", "leaf:created", "off:created",
                            "top:enabled", "mid:enabled", "leaf:enabled"}));
  events.clear();
  app.Step(kDt);
  EXPECT_EQ(events, (Events{"top:started", "mid:started", "leaf:started"}));
  events.clear();

  off.SetActive(true);
  EXPECT_EQ(events, (Events{"off:enabled"}));
  app.Step(kDt);
  EXPECT_EQ(events, (Events{"off:enabled", "off:started"}));
}

TEST_F(NodeLifecycle, ChildrenMadeInCreatedHookAreEnabledAfterTheirParent) {
  auto& parent = app.Root().Add<RecNode>("p", events);
  (void)parent;
  events.clear();
  auto made = std::make_unique<RecNode>("w", events);
  // The callback must be set before AddChild, which fires the created hook. w1 joins in the middle
  // of that pass, so it is created at once but enabled only after w.
  made->WhenCreated = [this](RecNode& self) { self.Add<RecNode>("w1", events); };
  app.Root().AddChild(std::move(made));
  EXPECT_EQ(events, (Events{"w:created", "w1:created", "w:enabled", "w1:enabled"}));
}

TEST_F(NodeLifecycle, OnlyActiveStartedNodesGetFrameHooks) {
  auto& on = app.Root().Add<RecNode>("on", events);
  auto& off = app.Root().Add<RecNode>("off", events);
  auto& parentOff = app.Root().Add<RecNode>("parentOff", events);
  auto& child = parentOff.Add<RecNode>("child", events);
  off.SetActive(false);
  parentOff.SetActive(false);
  StepFrames(app, 3);
  EXPECT_EQ(on.Updates, 3);
  EXPECT_EQ(on.Lates, 3);
  EXPECT_EQ(off.Updates, 0);
  EXPECT_EQ(child.Updates, 0);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
}

TEST_F(NodeLifecycle, NodeAddedDuringUpdateJoinsFromNextStepAfterStarting) {
  auto& spawner = app.Root().Add<RecNode>("spawner", events);
  RecNode* spawned = nullptr;
  spawner.WhenUpdated = [&](RecNode& self) {
    // The new node is created and enabled inside this update but not started, so the rest of the
    // frame passes it by. The guard keeps the second step from adding another.
    if (!spawned) spawned = &self.Parent()->Add<RecNode>("spawned", events, true);
  };
  app.Step(kDt);
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->Updates, 0);
  EXPECT_EQ(spawned->Lates, 0);
  events.clear();
  app.Step(kDt);  // the second 1/64 s step holds the first fixed step
  EXPECT_EQ(events, (Events{"spawned:started", "spawned:fixed", "spawned:update", "spawned:late"}));
}

TEST_F(NodeLifecycle, DeactivationRunsDisabledDownTheActiveSubtree) {
  auto& a = app.Root().Add<RecNode>("a", events);
  auto& b = a.Add<RecNode>("b", events);
  auto& c = a.Add<RecNode>("c", events);
  // c is switched off on its own first, so toggling a sends it neither hook, and turning a back on
  // leaves it off.
  c.SetActive(false);
  (void)b;
  events.clear();
  a.SetActive(false);
  EXPECT_EQ(events, (Events{"a:disabled", "b:disabled"}));
  events.clear();
  a.SetActive(true);
  EXPECT_EQ(events, (Events{"a:enabled", "b:enabled"}));
}

TEST_F(NodeLifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  auto& victim = app.Root().Add<RecNode>("victim", events);
  auto& killer = app.Root().Add<RecNode>("killer", events);
  app.Step(kDt);
  events.clear();
  bool seenDuringFrame = false;
  std::size_t countDuringFrame = 0;
  killer.WhenUpdated = [&](RecNode& self) {
    // Updates is counted before the callback runs, so 2 means the second step. The victim must
    // still be found, marked as pending, until the frame ends.
    if (self.Updates != 2) return;
    victim.Destroy();
    seenDuringFrame = self.Parent()->Find("victim") == &victim && victim.IsPendingDestroy();
    countDuringFrame = self.Parent()->ChildCount();
  };
  app.Step(kDt);
  EXPECT_TRUE(seenDuringFrame);
  EXPECT_EQ(countDuringFrame, 2u);
  EXPECT_EQ(app.Root().Find("victim"), nullptr);
  EXPECT_EQ(app.Root().ChildCount(), 1u);
  EXPECT_EQ(events, (Events{"victim:disabled", "victim:destroyed"}));
}

TEST_F(NodeLifecycle, NodeDestroyedDuringAPhaseGetsNoFurtherHooks) {
  auto& first = app.Root().Add<RecNode>("first", events);
  auto& second = app.Root().Add<RecNode>("second", events);
  app.Step(kDt);
  // second is gone after the next step, so the callback must not fire in a later one: the captured
  // reference would dangle.
  first.WhenUpdated = [&](RecNode&) { second.Destroy(); };
  app.Step(kDt);
  // second was already destroyed when its turn came this frame
  EXPECT_EQ(app.Root().ChildCount(), 1u);
  EXPECT_EQ(first.Updates, 2);
}

TEST_F(NodeLifecycle, DestroyImmediateDuringAPhaseIsSafe) {
  auto& first = app.Root().Add<RecNode>("first", events);
  auto* second = &app.Root().Add<RecNode>("second", events);
  app.Step(kDt);
  first.WhenUpdated = [&](RecNode&) {
    // The later sibling is destroyed in the middle of the update walk, before its own turn.
    // Clearing the pointer keeps it from being used again.
    if (second) second->DestroyImmediate();
    second = nullptr;
  };
  app.Step(kDt);
  EXPECT_EQ(app.Root().ChildCount(), 1u);
}

TEST_F(NodeLifecycle, DestroyChildrenThenAddInTheSameFrameKeepsOnlyTheNewOnes) {
  auto& holder = app.Root().Add<Node>("holder");
  holder.Add<Node>("old1");
  holder.Add<Node>("old2");
  app.Step(kDt);
  auto& keeper = app.Root().Add<RecNode>("keeper", events);
  app.Step(kDt);
  keeper.WhenUpdated = [&](RecNode&) {
    // Only the children present at the call are condemned: the two added after it must remain, at
    // index 0 and 1.
    holder.DestroyChildren();
    holder.Add<Node>("new1");
    holder.Add<Node>("new2");
    keeper.WhenUpdated = nullptr;
  };
  app.Step(kDt);
  ASSERT_EQ(holder.ChildCount(), 2u);
  EXPECT_EQ(holder.ChildAt(0)->Name(), "new1");
  EXPECT_EQ(holder.ChildAt(1)->Name(), "new2");
}

TEST_F(NodeLifecycle, DestroyingAParentDestroysTheSubtreeWithHooks) {
  auto& a = app.Root().Add<RecNode>("a", events);
  // Add returns the new child, so c ends up under b. The hooks then run in two passes from the
  // top: the whole subtree is disabled before the first destroyed hook.
  a.Add<RecNode>("b", events).Add<RecNode>("c", events);
  events.clear();
  a.DestroyImmediate();
  EXPECT_EQ(events, (Events{"a:disabled", "b:disabled", "c:disabled", "a:destroyed", "b:destroyed",
                            "c:destroyed"}));
  EXPECT_EQ(app.Root().ChildCount(), 0u);
}

TEST_F(NodeLifecycle, RefReadsNullOnceTheNodeIsGone) {
  NodeRef ref = app.Root().Add<Node>("x").Ref();
  ASSERT_TRUE(ref);
  ref->Destroy();
  EXPECT_TRUE(ref);
  app.Step(kDt);
  EXPECT_FALSE(ref);
}

TEST_F(NodeLifecycle, DestroyedHookMayDestroyOthers) {
  auto& a = app.Root().Add<RecNode>("a", events);
  auto& b = app.Root().Add<RecNode>("b", events);
  // This runs while the end of the frame is removing nodes, and the destroy it asks for must be
  // carried out in that same step.
  a.WhenDestroyed = [&](RecNode&) { b.Destroy(); };
  a.Destroy();
  app.Step(kDt);
  EXPECT_EQ(app.Root().ChildCount(), 0u);
}

TEST_F(NodeLifecycle, SceneLoadHappensAtFrameEndAndOnlyStaticsSurvive) {
  static std::string handOver;
  handOver.clear();
  RecNode* oldNode = nullptr;
  app.RegisterScene("Title", [&](Node& root) { oldNode = &root.Add<RecNode>("title", events); });
  app.RegisterScene("Main", [this](Node& root) {
    root.Add<RecNode>("mgr", events, true);
    // Written after Add has already run mgr's hooks, so it lands behind them. The value shows that
    // the builder ran after the old node's update had set the static.
    events.push_back("built:" + handOver);
  });
  ASSERT_TRUE(app.LoadSceneNow("Title").IsOk());
  app.Step(kDt);
  oldNode->WhenUpdated = [&](RecNode& self) {
    handOver = "save";
    ASSERT_TRUE(self.GetApp()->LoadScene("Main").IsOk());
    events.push_back("requested");
  };
  events.clear();
  app.Step(kDt);
  EXPECT_EQ(events, (Events{"requested", "title:disabled", "title:destroyed", "mgr:created",
                            "mgr:enabled", "built:save"}));
  EXPECT_EQ(app.ActiveSceneName(), "Main");
  EXPECT_EQ(app.Root().Find("title"), nullptr);
  events.clear();
  app.Step(0.0f);
  EXPECT_EQ(events, (Events{"mgr:started", "mgr:update", "mgr:late"}));
}

TEST_F(NodeLifecycle, UnknownSceneIsRefusedAndNothingChanges) {
  app.RegisterScene("A", [](Node& root) { root.Add<Node>("n"); });
  ASSERT_TRUE(app.LoadSceneNow("A").IsOk());
  // The request is refused at the call and the error names the scene; the step below shows that
  // nothing was left pending.
  const Status status = app.LoadScene("Nowhere");
  EXPECT_FALSE(status.IsOk());
  EXPECT_NE(status.Error().find("Nowhere"), std::string::npos);
  EXPECT_FALSE(app.LoadSceneNow("Nowhere").IsOk());
  app.Step(kDt);
  EXPECT_EQ(app.ActiveSceneName(), "A");
  EXPECT_NE(app.Root().Find("n"), nullptr);
}

TEST_F(NodeLifecycle, DestroyingTheAppRunsDestroyedHooks) {
  auto local = std::make_unique<App>();
  local->Root().Add<RecNode>("n", events);
  events.clear();
  local.reset();
  EXPECT_EQ(events, (Events{"n:disabled", "n:destroyed"}));
}

TEST_F(NodeLifecycle, QuitIsOnlyARequest) {
  EXPECT_FALSE(app.QuitRequested());
  app.Quit();
  EXPECT_TRUE(app.QuitRequested());
  // A step still runs its frame after Quit; leaving the loop is up to whoever calls Step.
  app.Step(kDt);
  EXPECT_EQ(app.FrameCount(), 1);
}

}  // namespace
}  // namespace engine::test
