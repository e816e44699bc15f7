/*
 * Keeps one table from event code to an ordered list of listeners and calls a code's list when
 * that code is dispatched. Listeners are compared by owner and tag, not by callback, so a removal
 * can find an entry through an equal listener built separately. EventSubscription notes every code
 * it adds and takes its listener off the table when reset, reassigned or destroyed. The table has
 * no lock, so calls from several threads need ordering from outside.
 */
#include "game/base/EventManager.h"

#include <algorithm>

namespace tolvarin {

EventManager::Listener EventManager::Listener::Of(void (*function)(ISFEventData*)) {
  Listener l;
  // The function pointer itself is the tag and owner_ stays null, so listeners built from the same
  // function compare equal.
  l.tag_ = std::make_shared<Tag<void (*)(ISFEventData*)>>(function);
  l.callback_ = std::make_shared<const Callback>(function);
  return l;
}

EventManager::Listener EventManager::Listener::Make(const void* owner, int key, Callback callback) {
  Listener l;
  l.owner_ = owner;
  l.tag_ = std::make_shared<Tag<int>>(key);
  l.callback_ = std::make_shared<const Callback>(std::move(callback));
  return l;
}

bool EventManager::Listener::operator==(const Listener& other) const {
  if (owner_ != other.owner_) return false;
  // A default-built listener has no tag: it equals another one without a tag, but not a tagged
  // one.
  if (!tag_ || !other.tag_) return tag_ == other.tag_;
  return tag_->Equals(*other.tag_);
}

void EventManager::Listener::operator()(ISFEventData* data) const {
  if (callback_ && *callback_) (*callback_)(data);
}

std::map<EventCode, std::vector<EventManager::Listener>>& EventManager::Table() {
  static std::map<EventCode, std::vector<Listener>> table;
  return table;
}

void EventManager::AddEventListener(EventCode eventCode, const Listener& listener) {
  Table()[eventCode].push_back(listener);
}

void EventManager::RemoveEventListener(const Listener& listener) {
  for (auto& [code, list] : Table()) {
    auto it = std::find(list.begin(), list.end(), listener);
    // Only the list shrinks and the map keeps its entry, so the loop over the table stays valid.
    if (it != list.end()) list.erase(it);
  }
}

void EventManager::RemoveEventTypeListener(EventCode eventCode, const Listener& listener) {
  auto& table = Table();
  auto entry = table.find(eventCode);
  if (entry == table.end()) return;
  auto& list = entry->second;
  if (list.size() == 1) {
    table.erase(entry);
    return;
  }
  auto it = std::find(list.begin(), list.end(), listener);
  if (it != list.end()) list.erase(it);
}

void EventManager::ClearEventListener() {
  Table().clear();
}

void EventManager::DispachEvent(EventCode eventCode, ISFEventData* eventData) {
  auto& table = Table();
  // The loop has no fixed end: if the second of two listeners adds a third, index 2 exists at the
  // next check and is called too.
  for (size_t i = 0;; ++i) {
    // A listener may add, remove or clear entries: look the list up again before every call.
    auto entry = table.find(eventCode);
    if (entry == table.end() || i >= entry->second.size()) return;
    Listener current = entry->second[i];  // a copy: the list may reallocate during the call
    current(eventData);
  }
}

bool EventManager::HasEntry(EventCode eventCode) {
  return Table().count(eventCode) > 0;
}

int EventManager::ListenerCount(EventCode eventCode) {
  auto entry = Table().find(eventCode);
  return entry == Table().end() ? 0 : static_cast<int>(entry->second.size());
}

EventSubscription::EventSubscription(EventManager::Listener listener,
                                     std::initializer_list<EventCode> codes)
    : listener_(std::move(listener)) {
  for (EventCode code : codes)
    Add(code);
}

EventSubscription::EventSubscription(EventSubscription&& other) noexcept
    : listener_(std::move(other.listener_)), codes_(std::move(other.codes_)) {
  // A moved-from vector is not promised to be empty; clearing it makes the source inactive, so its
  // destructor leaves the bus alone.
  other.codes_.clear();
}

EventSubscription& EventSubscription::operator=(EventSubscription&& other) noexcept {
  if (this != &other) {
    // Must come before the moves: the removal needs the old listener_ and codes_.
    Reset();
    listener_ = std::move(other.listener_);
    codes_ = std::move(other.codes_);
    other.codes_.clear();
  }
  return *this;
}

EventSubscription::~EventSubscription() {
  Reset();
}

void EventSubscription::Add(EventCode code) {
  EventManager::AddEventListener(code, listener_);
  codes_.push_back(code);
}

void EventSubscription::Reset() {
  if (codes_.empty()) return;
  // Each removal takes one occurrence from every code, so a code added twice needs two.
  std::map<EventCode, int> times;
  // The highest count of one code decides: codes A, A, B count 2 and 1, so two passes run. The
  // first takes one A and the B, the second the other A.
  int removals = 0;
  for (EventCode code : codes_)
    removals = std::max(removals, ++times[code]);
  codes_.clear();
  for (int i = 0; i < removals; ++i)
    EventManager::RemoveEventListener(listener_);
}

}  // namespace tolvarin
