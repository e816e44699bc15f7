#pragma once

#include <memory>
#include <utility>

namespace engine {

class Node;

// A non-owning reference to a node that reads as null once the node is gone.
class NodeRef {
 public:
  NodeRef() = default;

  Node* Get() const { return slot_ ? *slot_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  Node* operator->() const { return Get(); }

 private:
  friend class Node;
  explicit NodeRef(std::shared_ptr<Node*> slot) : slot_(std::move(slot)) {}

  std::shared_ptr<Node*> slot_;
};

}  // namespace engine
