/*
 * Exercises the table that maps event codes to lists of listeners, and the subscription object
 * that removes its listeners by itself. Probes write into one journal, so a test adds listeners,
 * dispatches, and compares the journal with the expected order of calls. The later tests change
 * the table from inside a running dispatch, where the outcome depends on positions in the list.
 * The table is static and outlives each test, so the fixture clears it before and after.
 */
#include "game/base/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tolvarin {
namespace {

using Listener = EventManager::Listener;

// Records every call in one shared journal, so call order across listeners is visible.
struct Probe {
  Probe(std::vector<std::string>& journal, std::string name)
      : journal(journal), name(std::move(name)) {}
  // Writes "A:Log" when the event carries panel data with the action Log, and just "A" when it
  // carries none.
  void OnEvent(ISFEventData* data) {
    auto* panel = EventDataAs<EventPanelDto>(data);
    journal.push_back(name + (panel ? ":" + panel->Action : ""));
  }
  // A second method on the same object, marked with "!", so listeners can differ by method alone.
  void OnOther(ISFEventData*) { journal.push_back(name + "!"); }
  // Builds a new listener at each call. Removing through a second L() works only because listeners
  // compare by object and method.
  Listener L() { return Listener::Of(this, &Probe::OnEvent); }
  std::vector<std::string>& journal;
  std::string name;
};

class EventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { EventManager::ClearEventListener(); }
  // Listeners point at the probes of this fixture, so none may stay in the table once the fixture
  // is destroyed.
  void TearDown() override { EventManager::ClearEventListener(); }
  // Declared before the probes, which keep a reference to it, so it is built first and destroyed
  // last.
  std::vector<std::string> journal;
  Probe a{journal, "A"};
  Probe b{journal, "B"};
  Probe c{journal, "C"};
};

TEST_F(EventManagerTest, DispatchWithoutEntryDoesNothing) {
  EventManager::DispachEvent(EventCode::EVENT_MONEY, nullptr);
  EXPECT_FALSE(EventManager::HasEntry(EventCode::EVENT_MONEY));
  EXPECT_TRUE(journal.empty());
}

TEST_F(EventManagerTest, ListenersRunInOrderOfAddingWithTheData) {
  // B goes in before A to show that the order of adding counts, not the name. C listens to another
  // code and must stay silent.
  EventManager::AddEventListener(EventCode::EVENT_MONEY, b.L());
  EventManager::AddEventListener(EventCode::EVENT_MONEY, a.L());
  EventManager::AddEventListener(EventCode::EVENT_TP, c.L());
  EventPanelDto data;
  data.Action = "Log";
  EventManager::DispachEvent(EventCode::EVENT_MONEY, &data);
  EXPECT_EQ(journal, (std::vector<std::string>{"B:Log", "A:Log"}));
}

TEST_F(EventManagerTest, NullDataReachesListeners) {
  EventManager::AddEventListener(EventCode::EVENT_SCENE, a.L());
  EventManager::DispachEvent(EventCode::EVENT_SCENE);
  EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
}

TEST_F(EventManagerTest, SameListenerAddedTwiceIsCalledTwice) {
  EventManager::AddEventListener(EventCode::EVENT_MONEY, a.L());
  EventManager::AddEventListener(EventCode::EVENT_MONEY, a.L());
  EventManager::DispachEvent(EventCode::EVENT_MONEY);
  EXPECT_EQ(journal, (std::vector<std::string>{"A", "A"}));
}

TEST(EventListenerIdentity, SameMethodOfSameObjectOnly) {
  std::vector<std::string> journal;
  Probe a{journal, "A"};
  Probe b{journal, "B"};
  EXPECT_TRUE(Listener::Of(&a, &Probe::OnEvent) == Listener::Of(&a, &Probe::OnEvent));
  EXPECT_FALSE(Listener::Of(&a, &Probe::OnEvent) == Listener::Of(&b, &Probe::OnEvent));
  EXPECT_FALSE(Listener::Of(&a, &Probe::OnEvent) == Listener::Of(&a, &Probe::OnOther));
  // Made listeners are equal when owner and number match. The two lambdas are different types, so
  // the callable plays no part in the comparison.
  EXPECT_TRUE(Listener::Make(&a, 1, [](ISFEventData*) {}) ==
              Listener::Make(&a, 1, [](ISFEventData*) {}));
  EXPECT_FALSE(Listener::Make(&a, 1, [](ISFEventData*) {}) ==
               Listener::Make(&a, 2, [](ISFEventData*) {}));
  EXPECT_FALSE(Listener::Make(&a, 1, [](ISFEventData*) {}) == Listener::Of(&a, &Probe::OnEvent));
}

TEST_F(EventManagerTest, RemoveEventListenerTakesFirstOccurrenceFromEveryCode) {
  EventManager::AddEventListener(EventCode::EVENT_MONEY, a.L());
  EventManager::AddEventListener(EventCode::EVENT_MONEY, b.L());
  // EVENT_MONEY now holds A, B, A. One removal takes the first A there and the only A under
  // EVENT_TP, so the dispatches leave "B", "A" and nothing.
  EventManager::AddEventListener(EventCode::EVENT_MONEY, a.L());
  EventManager::AddEventListener(EventCode::EVENT_TP, a.L());
  EventManager::RemoveEventListener(a.L());
  EventManager::DispachEvent(EventCode::EVENT_MONEY);
  EventManager::DispachEvent(EventCode::EVENT_TP);
  EXPECT_EQ(journal, (std::vector<std::string>{"B", "A"}));
  // The emptied entry stays.
  EXPECT_TRUE(EventManager::HasEntry(EventCode::EVENT_TP));
  EXPECT_EQ(EventManager::ListenerCount(EventCode::EVENT_TP), 0);
}

TEST_F(EventManagerTest, RemovingAnUnknownListenerChangesNothing) {
  EventManager::AddEventListener(EventCode::EVENT_MONEY, a.L());
  EventManager::RemoveEventListener(b.L());
  // The object is registered, but with its other method, so nothing matches.
  EventManager::RemoveEventListener(Listener::Of(&a, &Probe::OnOther));
  EventManager::DispachEvent(EventCode::EVENT_MONEY);
  EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
}

// Unlike RemoveEventListener, this works on one code and drops the entry itself when a single
// listener is left in it.
TEST_F(EventManagerTest, RemoveEventTypeListener) {
  struct Case {
    std::vector<Probe*> added;
    Probe* removed;
    bool entryStays;
    std::vector<std::string> calledAfter;
  };
  const std::vector<Case> cases = {
      // A lone listener takes the entry with it, whichever listener is named.
      {{&a}, &b, false, {}},
      {{&a}, &a, false, {}},
      // With more, only the first occurrence of the named one goes.
      {{&a, &b, &a}, &a, true, {"B", "A"}},
      {{&a, &b}, &c, true, {"A", "B"}},
  };
  for (const Case& tc : cases) {
    // Every row starts from an empty table and journal, or the listeners left by the row before
    // would be called too.
    EventManager::ClearEventListener();
    journal.clear();
    for (Probe* p : tc.added)
      EventManager::AddEventListener(EventCode::EVENT_SCENE, p->L());
    EventManager::RemoveEventTypeListener(EventCode::EVENT_SCENE, tc.removed->L());
    EXPECT_EQ(EventManager::HasEntry(EventCode::EVENT_SCENE), tc.entryStays);
    EventManager::DispachEvent(EventCode::EVENT_SCENE);
    EXPECT_EQ(journal, tc.calledAfter);
  }
}

TEST_F(EventManagerTest, RemoveEventTypeListenerWithoutEntryDoesNothing) {
  EventManager::AddEventListener(EventCode::EVENT_MONEY, a.L());
  // EVENT_TP has no entry, so nothing is removed, no empty entry is created, and the same listener
  // under EVENT_MONEY is untouched.
  EventManager::RemoveEventTypeListener(EventCode::EVENT_TP, a.L());
  EXPECT_FALSE(EventManager::HasEntry(EventCode::EVENT_TP));
  EXPECT_EQ(EventManager::ListenerCount(EventCode::EVENT_MONEY), 1);
}

TEST_F(EventManagerTest, ClearRemovesEveryEntry) {
  EventManager::AddEventListener(EventCode::EVENT_MONEY, a.L());
  EventManager::AddEventListener(EventCode::EVENT_TP, b.L());
  EventManager::ClearEventListener();
  EXPECT_FALSE(EventManager::HasEntry(EventCode::EVENT_MONEY));
  EXPECT_FALSE(EventManager::HasEntry(EventCode::EVENT_TP));
  EventManager::DispachEvent(EventCode::EVENT_MONEY);
  EXPECT_TRUE(journal.empty());
}

// The dispatch notices that the list grew while it ran. The adder is called once per dispatch, so
// B is added once and called once here.
TEST_F(EventManagerTest, ListenerAddedDuringDispatchIsCalledInTheSameDispatch) {
  EventManager::AddEventListener(EventCode::EVENT_MONEY,
                                 Listener::Make(this, 1, [this](ISFEventData*) {
                                   journal.push_back("adder");
                                   EventManager::AddEventListener(EventCode::EVENT_MONEY, b.L());
                                 }));
  EventManager::DispachEvent(EventCode::EVENT_MONEY);
  EXPECT_EQ(journal, (std::vector<std::string>{"adder", "B"}));
}

TEST_F(EventManagerTest, RemovalDuringDispatchShiftsLaterListeners) {
  // The first listener removes itself: the second moves into its place and is skipped.
  EventManager::AddEventListener(
      EventCode::EVENT_MONEY, Listener::Make(this, 1, [this](ISFEventData*) {
        journal.push_back("self");
        // An empty callable is enough to name the listener, because only owner and number are
        // compared.
        EventManager::RemoveEventListener(Listener::Make(this, 1, nullptr));
      }));
  EventManager::AddEventListener(EventCode::EVENT_MONEY, a.L());
  EventManager::AddEventListener(EventCode::EVENT_MONEY, b.L());
  // The list starts as self, A, B. After the first call it is A, B, and the dispatch goes on at
  // the second position, which is B, so A is not called.
  EventManager::DispachEvent(EventCode::EVENT_MONEY);
  EXPECT_EQ(journal, (std::vector<std::string>{"self", "B"}));
}

TEST_F(EventManagerTest, ClearDuringDispatchStopsIt) {
  EventManager::AddEventListener(EventCode::EVENT_MONEY, Listener::Make(this, 1, [](ISFEventData*) {
                                   // The entry being worked through disappears here, so the
                                   // dispatch must look at the table again before the next
                                   // listener; A is never reached.
                                   EventManager::ClearEventListener();
                                 }));
  EventManager::AddEventListener(EventCode::EVENT_MONEY, a.L());
  EventManager::DispachEvent(EventCode::EVENT_MONEY);
  EXPECT_TRUE(journal.empty());
}

TEST_F(EventManagerTest, FailingListenerStopsDispatchAndPropagates) {
  EventManager::AddEventListener(EventCode::EVENT_MONEY, a.L());
  EventManager::AddEventListener(EventCode::EVENT_MONEY, Listener::Make(this, 1, [](ISFEventData*) {
                                   throw std::runtime_error("listener failed");
                                 }));
  EventManager::AddEventListener(EventCode::EVENT_MONEY, b.L());
  // A ran before the failure and keeps its effect. B comes after it and is not called, because the
  // exception leaves the dispatch at once.
  EXPECT_THROW(EventManager::DispachEvent(EventCode::EVENT_MONEY), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
  // The table is intact afterwards.
  EXPECT_EQ(EventManager::ListenerCount(EventCode::EVENT_MONEY), 3);
}

TEST_F(EventManagerTest, SubscriptionRemovesItsListenerWhenDestroyed) {
  {
    // The subscription registers A under both codes before B is added, so A runs first under
    // EVENT_MONEY.
    EventSubscription sub(a.L(), {EventCode::EVENT_MONEY, EventCode::EVENT_TP});
    EventManager::AddEventListener(EventCode::EVENT_MONEY, b.L());
    EXPECT_TRUE(sub.Active());
    EventManager::DispachEvent(EventCode::EVENT_MONEY);
    EventManager::DispachEvent(EventCode::EVENT_TP);
  }
  EventManager::DispachEvent(EventCode::EVENT_MONEY);
  EventManager::DispachEvent(EventCode::EVENT_TP);
  // The first two entries are A and B for EVENT_MONEY, the third is A for EVENT_TP. After the
  // scope only B is left, for EVENT_MONEY, and EVENT_TP calls nobody.
  EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "A", "B"}));
  EXPECT_TRUE(EventManager::HasEntry(EventCode::EVENT_TP));
}

TEST_F(EventManagerTest, SubscriptionAddedTwiceToOneCodeRemovesBoth) {
  {
    EventSubscription sub(a.L(), {EventCode::EVENT_MONEY});
    // One removal takes a single occurrence per code, so the subscription has to remove as often
    // as it added. Otherwise one A would stay behind.
    sub.Add(EventCode::EVENT_MONEY);
    EXPECT_EQ(EventManager::ListenerCount(EventCode::EVENT_MONEY), 2);
  }
  EXPECT_EQ(EventManager::ListenerCount(EventCode::EVENT_MONEY), 0);
}

TEST_F(EventManagerTest, MovedSubscriptionRemovesOnceFromItsNewOwner) {
  EventSubscription outer;
  {
    EventSubscription inner(a.L(), {EventCode::EVENT_MONEY});
    // The move hands the duty to remove over to outer. The destruction of inner at the closing
    // brace must then leave the listener in place, hence the count of 1 after it.
    outer = std::move(inner);
  }
  EXPECT_EQ(EventManager::ListenerCount(EventCode::EVENT_MONEY), 1);
  outer.Reset();
  EXPECT_FALSE(outer.Active());
  EXPECT_EQ(EventManager::ListenerCount(EventCode::EVENT_MONEY), 0);
}

TEST_F(EventManagerTest, MoveAssigningOverALiveSubscriptionRemovesTheOldListener) {
  EventSubscription sub(a.L(), {EventCode::EVENT_MONEY});
  // The new subscription is built first, so for a moment both A and B are registered. The
  // assignment then drops A, and destroying the emptied temporary must not take B along.
  sub = EventSubscription(b.L(), {EventCode::EVENT_MONEY});
  EventManager::DispachEvent(EventCode::EVENT_MONEY);
  EXPECT_EQ(journal, (std::vector<std::string>{"B"}));
}

TEST_F(EventManagerTest, FreeFunctionListenersCompareByFunction) {
  static int calls = 0;
  // The counter is static so that the lambda needs no capture, and it is reset because it would
  // keep its value if the test ran again in one process.
  calls = 0;
  auto fn = [](ISFEventData*) { ++calls; };
  // Only a lambda without captures converts to a plain function pointer, which is the identity
  // these listeners are compared by.
  void (*ptr)(ISFEventData*) = fn;
  EventManager::AddEventListener(EventCode::EVENT_INFO_HIDE, Listener::Of(ptr));
  EventManager::AddEventListener(EventCode::EVENT_INFO_HIDE, Listener::Of(ptr));
  // Takes one of the two equal entries, so the dispatch calls the function once.
  EventManager::RemoveEventListener(Listener::Of(ptr));
  EventManager::DispachEvent(EventCode::EVENT_INFO_HIDE);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tolvarin
