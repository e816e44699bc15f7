/*
 * Gives one tile its look and passes its drags on to the puzzle window, which does the swapping.
 * Init has to run first: it stores the window reference that the drag handlers resolve anew on
 * each event, and when that no longer yields a PuzzleWindow they do nothing.
 */
#include "game/ui/minigame/PuzzleGrid.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/ui/minigame/PuzzleWindow.h"

namespace tolvarin {

PuzzleGrid::PuzzleGrid(int home)
    : Button("Tile" + std::to_string(home), LabelPrefix + std::to_string(home)), home_(home) {
  SetLabelShown(false);
  PlaysClickClip = false;
}

void PuzzleGrid::Init(PuzzleWindow& puzzle, int x, int y, int size, const std::string& picture) {
  window_ = puzzle.Ref();
  // x and y start at 1: for x = 2, y = 3 on a 4 x 4 board, left is 0.25 and bottom 0.5, so the
  // tile shows the square from there to 0.5 and 0.75.
  const float n = static_cast<float>(size);
  const float left = static_cast<float>(x - 1) / n;
  const float bottom = static_cast<float>(y - 1) / n;
  DestroyChildren();
  if (!picture.empty()) {
    auto& image = Add<engine::ui::Image>("Picture", picture);
    image.AnchorMinX = image.AnchorMinY = 0.0f;
    image.AnchorMaxX = image.AnchorMaxY = 1.0f;
    image.Width = image.Height = -4.0f;  // a thin seam between tiles
    image.RaycastTarget = false;
    image.Uv = {left, bottom, left + 1.0f / n, bottom + 1.0f / n};
    return;
  }
  // No picture: a painted square whose colour runs across the board and whose number names
  // its home, so the board can still be solved by eye.
  using engine::ui::Theme;
  auto& paint = Add<engine::ui::Panel>("Painted");
  paint.AnchorMinX = paint.AnchorMinY = 0.0f;
  paint.AnchorMaxX = paint.AnchorMaxY = 1.0f;
  paint.Width = paint.Height = -4.0f;
  paint.RaycastTarget = false;
  paint.Shadow = false;
  paint.Radius = 4.0f;
  const engine::Color across = Theme::Mix(Theme::Hex(0xe8b7c8), Theme::Hex(0x6f9fb8), left);
  paint.Fill = Theme::Mix(across, Theme::Hex(0xf3e6b0), bottom);
  // home_ counts from 0, but the painted numbers start at 1.
  auto& number = paint.Add<engine::ui::Label>("Number", std::to_string(home_ + 1));
  number.AnchorMinX = number.AnchorMinY = 0.0f;
  number.AnchorMaxX = number.AnchorMaxY = 1.0f;
  number.FontSize = 160.0f / n;
  number.Horizontal = engine::ui::HAlign::Center;
  number.Vertical = engine::ui::VAlign::Middle;
  number.TextColor = Theme::Ink();
  number.Wrap = false;
}

void PuzzleGrid::BeginDrag(const engine::ui::PointerEvent& e) {
  if (auto* window = dynamic_cast<PuzzleWindow*>(window_.Get()); window && CanDrag) {
    window->BeginTileDrag(*this, e);
  }
}

// CanDrag is not asked here or in EndDrag, so a drag that began before the tiles were locked still
// reaches its end and its floating copy is removed.
void PuzzleGrid::Drag(const engine::ui::PointerEvent& e) {
  if (auto* window = dynamic_cast<PuzzleWindow*>(window_.Get())) window->DragTile(e);
}

void PuzzleGrid::EndDrag(const engine::ui::PointerEvent& e) {
  if (auto* window = dynamic_cast<PuzzleWindow*>(window_.Get())) window->EndTileDrag(*this, e);
}

}  // namespace tolvarin
