/*
 * Keeps a process-wide map from path to factory and builds node subtrees from it on request.
 * Create goes through Instantiate, so both log failures the same way.
 */
#include "game/base/Templates.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"

namespace tolvarin {
namespace {

// A function-local static is built on first use, so registering during static initialisation works
// too.
engine::OrderedMap<std::string, Templates::Factory>& Registry() {
  static engine::OrderedMap<std::string, Templates::Factory> registry;
  return registry;
}

}  // namespace

void Templates::Register(std::string path, Factory factory) {
  Registry().Set(std::move(path), std::move(factory));
}

void Templates::Keep(std::string path, Factory factory) {
  // The path is moved only after Has has read it.
  if (!Has(path)) Register(std::move(path), std::move(factory));
}

bool Templates::Has(std::string_view path) {
  return Registry().Contains(std::string(path));
}

void Templates::Unregister(std::string_view path) {
  Registry().Remove(std::string(path));
}

std::unique_ptr<engine::Node> Templates::Instantiate(std::string_view path) {
  const Factory* factory = Registry().Find(std::string(path));
  // Calling an empty std::function would throw, so one counts as missing.
  if (!factory || !*factory) {
    engine::Log::Debug("template " + std::string(path) + " does not exist");
    return nullptr;
  }
  std::unique_ptr<engine::Node> node = (*factory)();
  if (!node) engine::Log::Debug("template " + std::string(path) + " built nothing");
  return node;
}

engine::Node* Templates::Create(std::string_view path, engine::Node& parent) {
  std::unique_ptr<engine::Node> node = Instantiate(path);
  if (!node) return nullptr;
  // The parent takes ownership; the returned pointer only observes.
  return &parent.AddChild(std::move(node));
}

}  // namespace tolvarin
