#pragma once

#include "engine/app/Node.h"

namespace tolvarin {

// Put under a picture: a click on it shows the picture large in "Prefabs/ImageViewer" on the
// main canvas, until a click on the viewer. An element that is not a button is made to take
// pointer hits.
class SimpleImageViewer : public engine::Node {
 public:
  SimpleImageViewer() : Node("SimpleImageViewer") {}

  // The viewer on show (made by the last click), or null.
  engine::Node* Viewer() const { return viewer_.Get(); }

 protected:
  void OnCreated() override;

 private:
  void Open();

  engine::NodeRef viewer_;
};

}  // namespace tolvarin
