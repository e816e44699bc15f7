#pragma once

#include <string>
#include <vector>

#include "engine/app/NodeRef.h"
#include "engine/app/Routine.h"
#include "engine/ui/PointerEvent.h"
#include "game/activities/PuzzleBoard.h"
#include "game/base/ContentNames.h"
#include "game/ui/BaseWindow.h"

namespace tolvarin {

class PuzzleGrid;

// The picture puzzle of a mission: the picture cut into N x N tiles, shuffled once the board
// has grown in; the player drags tiles onto each other until every one is home, within the
// step limit. Success and failure go on with the conversations miss + name + "拼图成功" and
// (when it exists) miss + name + "拼图失败".
class PuzzleWindow : public BaseWindow {
 public:
  using PuzzleSize = PuzzleBoard::PuzzleSize;
  static constexpr const char* WndName = "PuzzleWindow";
  static constexpr std::string_view PictureFolder = names::kPuzzleFolder;
  static constexpr float BoardSide = 960.0f;
  static constexpr float GrowSeconds = 1.0f;
  static constexpr float GiveUpSeconds = 0.2f;

  PuzzleWindow();

  // Opens the window and starts a puzzle (what scripts call through DialogMgr.SetGamePuzzle).
  static PuzzleWindow* Start(const std::string& miss, const std::string& puzzle, int size);

  std::string miss;
  std::string puzzleName;
  std::string nowSP;  // the picture in use; empty: the painted default

  void UIInit(const std::string& missName, const std::string& puzzle, int pSize);
  void CheckResult();
  int MaxStep() const { return board_.MaxStep(); }
  int GetSize() const { return board_.Side(); }
  void Success();
  void Fail();

  const PuzzleBoard& Board() const { return board_; }
  int Step() const { return board_.Step(); }
  // Whether the shuffle has run and tiles can be dragged.
  bool Ready() const { return ready_; }

  // The tiles' drags.
  void BeginTileDrag(PuzzleGrid& tile, const engine::ui::PointerEvent& e);
  void DragTile(const engine::ui::PointerEvent& e);
  void EndTileDrag(PuzzleGrid& tile, const engine::ui::PointerEvent& e);

 protected:
  bool AllowClose() override;

 private:
  engine::Routine GrowAndShuffle();
  engine::Routine GiveUpLater();
  void PlaceTiles();
  void SetDraggable(bool on);
  void RefreshStep();
  void RemoveFloating();
  void Finish(const std::string& conversation, bool onlyIfItExists);
  PuzzleGrid* TileOf(int home) const;

  PuzzleBoard board_;
  std::vector<engine::NodeRef> grids_;  // by home square
  engine::NodeRef boardView_;
  engine::NodeRef stepText_;
  engine::NodeRef floating_;
  int size_ = 0;
  bool ready_ = false;
  bool decided_ = false;
  bool asking_ = false;
};

}  // namespace tolvarin
