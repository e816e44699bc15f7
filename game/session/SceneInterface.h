#pragma once

namespace engine {
class LuaState;
class Node;
}  // namespace engine

namespace tolvarin {

// What the interface layer adds to a main scene: its managers before the game's (the loading
// overlay needs a canvas from the first frame), its screens after them.
class SceneInterface {
 public:
  virtual ~SceneInterface() = default;
  virtual void AddManagers(engine::Node& root) = 0;
  virtual void AddScreens(engine::Node& root) = 0;
  // The interface's script bindings, on the dialogue scripts' state.
  virtual void AddBindings(engine::LuaState& /*lua*/) {}
};

}  // namespace tolvarin
