#pragma once

#include <string>

#include "engine/app/NodeRef.h"
#include "engine/ui/Button.h"

namespace tolvarin {

class PuzzleWindow;

// One tile of the picture puzzle: a button (named by its home square, "拼图0", "拼图1", ...)
// showing one square of the picture, or a painted square with its number when the puzzle has
// no picture. Dragging it onto another tile swaps the two.
class PuzzleGrid : public engine::ui::Button {
 public:
  static constexpr const char* LabelPrefix = "拼图";

  explicit PuzzleGrid(int home);

  int Home() const { return home_; }
  bool CanDrag = false;

  // Column x and row y (from 1, bottom left) of an n x n picture: the square this tile shows.
  void Init(PuzzleWindow& puzzle, int x, int y, int size, const std::string& picture);

  bool TakesDrag() const override { return CanDrag; }

 protected:
  void BeginDrag(const engine::ui::PointerEvent& e) override;
  void Drag(const engine::ui::PointerEvent& e) override;
  void EndDrag(const engine::ui::PointerEvent& e) override;

 private:
  int home_;
  engine::NodeRef window_;
};

}  // namespace tolvarin
