/*
 * Keeps a list of callbacks, each under its own id, and runs them on Raise in the order they were
 * added. A Handle refers to the list weakly: resetting or destroying it removes its callback, and
 * one that outlives the notification finds no list and does nothing.
 */
#include "game/base/Notification.h"

#include <algorithm>
#include <utility>

namespace tolvarin {

struct Notification::Handle::Slots {
  struct Slot {
    int id;
    // Shared, so a snapshot in Raise copies only the pointer, and a callback that removes itself
    // stays alive until its call returns.
    std::shared_ptr<std::function<void()>> callback;
  };
  std::vector<Slot> list;
  // Ids start at 1 and count up, which leaves 0 to mark a handle that holds nothing.
  int nextId = 1;

  void Remove(int id) {
    std::erase_if(list, [id](const Slot& s) { return s.id == id; });
  }
  bool Has(int id) const {
    return std::any_of(list.begin(), list.end(), [id](const Slot& s) { return s.id == id; });
  }
};

Notification::Notification() : slots_(std::make_shared<Handle::Slots>()) {}

Notification::Handle Notification::Add(std::function<void()> callback) {
  const int id = slots_->nextId++;
  slots_->list.push_back({id, std::make_shared<std::function<void()>>(std::move(callback))});
  return Handle(slots_, id);
}

void Notification::Raise() {
  // A snapshot, so callbacks may add or remove listeners; removed ones are skipped.
  const std::vector<Handle::Slots::Slot> snapshot = slots_->list;
  for (const auto& slot : snapshot) {
    if (!slots_->Has(slot.id)) continue;
    if (*slot.callback) (*slot.callback)();
  }
}

int Notification::Count() const {
  return static_cast<int>(slots_->list.size());
}

Notification::Handle::Handle(Handle&& other) noexcept
    : slots_(std::move(other.slots_)), id_(other.id_) {
  other.id_ = 0;
}

Notification::Handle& Notification::Handle::operator=(Handle&& other) noexcept {
  if (this != &other) {
    Reset();
    slots_ = std::move(other.slots_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

Notification::Handle::~Handle() {
  Reset();
}

void Notification::Handle::Reset() {
  if (auto slots = slots_.lock()) slots->Remove(id_);
  slots_.reset();
  id_ = 0;
}

bool Notification::Handle::Active() const {
  auto slots = slots_.lock();
  return slots && slots->Has(id_);
}

}  // namespace tolvarin
