#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tolvarin {

// A list of no-argument callbacks. Add returns a handle that removes the callback when it dies;
// handles may outlive the list. Callbacks added or removed while it is raised take effect at
// once (a removed one is not called, an added one is not called this time).
class Notification {
 public:
  class Handle {
   public:
    Handle() = default;
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle();
    void Reset();
    bool Active() const;

   private:
    friend class Notification;
    struct Slots;
    Handle(std::weak_ptr<Slots> slots, int id) : slots_(std::move(slots)), id_(id) {}
    std::weak_ptr<Slots> slots_;
    int id_ = 0;
  };

  Notification();
  [[nodiscard]] Handle Add(std::function<void()> callback);
  void Raise();
  int Count() const;

 private:
  std::shared_ptr<Handle::Slots> slots_;
};

}  // namespace tolvarin
