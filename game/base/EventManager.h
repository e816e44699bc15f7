#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/base/EventCode.h"
#include "game/base/EventData.h"

namespace tolvarin {

// The process-wide publish/subscribe table. It outlives every scene, so whoever adds a listener
// must remove it before it dies; EventSubscription does that.
class EventManager {
 public:
  using Callback = std::function<void(ISFEventData*)>;

  // A callback with an identity: two listeners are the same when they are bound to the same
  // method of the same object (or to the same free function).
  class Listener {
   public:
    template <class X>
    static Listener Of(X* owner, void (X::*method)(ISFEventData*)) {
      Listener l;
      l.owner_ = owner;
      l.tag_ = std::make_shared<Tag<void (X::*)(ISFEventData*)>>(method);
      l.callback_ = std::make_shared<const Callback>(
          [owner, method](ISFEventData* data) { (owner->*method)(data); });
      return l;
    }
    static Listener Of(void (*function)(ISFEventData*));
    // A lambda or other callable whose identity is (owner, key): the same owner and key make
    // the same listener, whatever the callback.
    static Listener Make(const void* owner, int key, Callback callback);

    bool operator==(const Listener& other) const;
    void operator()(ISFEventData* data) const;

   private:
    struct TagBase {
      virtual ~TagBase() = default;
      virtual std::type_index Type() const = 0;
      virtual bool Equals(const TagBase& other) const = 0;
    };
    template <class M>
    struct Tag : TagBase {
      explicit Tag(M m) : value(m) {}
      M value;
      std::type_index Type() const override { return typeid(M); }
      bool Equals(const TagBase& other) const override {
        return other.Type() == Type() && static_cast<const Tag&>(other).value == value;
      }
    };
    const void* owner_ = nullptr;
    std::shared_ptr<const TagBase> tag_;
    std::shared_ptr<const Callback> callback_;
  };

  static void AddEventListener(EventCode eventCode, const Listener& listener);
  // Removes the first occurrence from the list of every code; emptied entries stay.
  static void RemoveEventListener(const Listener& listener);
  // Removes the whole entry when its list holds exactly one listener, whichever that is.
  static void RemoveEventTypeListener(EventCode eventCode, const Listener& listener);
  static void ClearEventListener();
  // Calls the code's listeners in order, re-reading the list before every call, so listeners
  // added or removed meanwhile take effect in this dispatch. An exception from a listener stops
  // the dispatch and reaches the caller.
  static void DispachEvent(EventCode eventCode, ISFEventData* eventData = nullptr);

  // Inspection, for tests and tools.
  static bool HasEntry(EventCode eventCode);
  static int ListenerCount(EventCode eventCode);

 private:
  static std::map<EventCode, std::vector<Listener>>& Table();
};

// Owns a listener's place on the bus: removes it (RemoveEventListener) when destroyed or reset.
// Keep one subscription per listener; it may cover several codes.
class EventSubscription {
 public:
  EventSubscription() = default;
  EventSubscription(EventManager::Listener listener, std::initializer_list<EventCode> codes);
  EventSubscription(EventSubscription&& other) noexcept;
  EventSubscription& operator=(EventSubscription&& other) noexcept;
  EventSubscription(const EventSubscription&) = delete;
  EventSubscription& operator=(const EventSubscription&) = delete;
  ~EventSubscription();

  // Adds the listener for one more code.
  void Add(EventCode code);
  void Reset();
  bool Active() const { return !codes_.empty(); }

 private:
  EventManager::Listener listener_;
  std::vector<EventCode> codes_;  // one element per Add, repeats included
};

}  // namespace tolvarin
