#pragma once

namespace engine {
class Node;
}

namespace tolvarin {

// What the interface layer adds to a main scene: its managers before the game's (the loading
// overlay needs a canvas from the first frame), its screens after them.
class SceneInterface {
 public:
  virtual ~SceneInterface() = default;
  virtual void AddManagers(engine::Node& root) = 0;
  virtual void AddScreens(engine::Node& root) = 0;
};

}  // namespace tolvarin
