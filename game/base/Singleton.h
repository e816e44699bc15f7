#pragma once

#include "engine/app/Node.h"

namespace tolvarin {

// Base of every manager that lives once in the main scene. The instance is reachable from the
// moment the node is created until it is destroyed; nothing survives a scene load.
// A manager that overrides OnCreated or OnDestroyed calls the base version first.
template <class T>
class Singleton : public engine::Node {
 public:
  static inline T* Instance = nullptr;

  ~Singleton() override {
    // Also covers a node torn down without its destroyed hook. T is already gone here, so the
    // check uses the base pointer kept at registration.
    if (registered_ == this) Forget();
  }

 protected:
  void OnCreated() override {
    Instance = static_cast<T*>(this);
    registered_ = this;
  }
  void OnDestroyed() override {
    if (registered_ == this) Forget();
  }

 private:
  static void Forget() {
    Instance = nullptr;
    registered_ = nullptr;
  }
  static inline Singleton* registered_ = nullptr;
};

}  // namespace tolvarin
