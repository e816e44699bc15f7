#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/app/Node.h"

namespace tolvarin {

// Named factories that build a node subtree in code: windows and the shared pieces they are
// made of, keyed by their resource path ("Prefabs/" + name). Registration lasts for the process;
// registering a path again replaces its factory.
class Templates {
 public:
  using Factory = std::function<std::unique_ptr<engine::Node>()>;

  static void Register(std::string path, Factory factory);
  // Registers the factory unless the path already has one (the first registration stays).
  static void Keep(std::string path, Factory factory);
  static bool Has(std::string_view path);
  static void Unregister(std::string_view path);

  // A fresh, off-tree subtree; null (with a developer-log line naming the path) when no
  // template has that path or its factory gave nothing.
  static std::unique_ptr<engine::Node> Instantiate(std::string_view path);
  // Instantiates the template as the last child of `parent`; null when missing.
  static engine::Node* Create(std::string_view path, engine::Node& parent);
};

}  // namespace tolvarin
