/*
 * Plays a round of the puzzle on a PuzzleBoard, which holds the order, the step count and the
 * result; the tiles are only moved to match it. UIInit builds the tiles and starts GrowAndShuffle,
 * which shuffles and unlocks them. After that a drop goes through Swap, PlaceTiles and CheckResult
 * until Success or Fail asks for a last click and Finish closes the window. ready_ holds back
 * drags until the shuffle, decided_ lets a round end only once, and asking_ keeps a second give-up
 * question from opening.
 */
#include "game/ui/minigame/PuzzleWindow.h"

#include <algorithm>

#include "engine/app/Tweens.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/Resources.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/base/ConversationStarter.h"
#include "game/base/MessageHelper.h"
#include "game/dialogue/DialogMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/minigame/PuzzleGrid.h"

namespace tolvarin {

PuzzleWindow::PuzzleWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, 1400.0f, 1300.0f);
  DialogLook::AddTitle(card, "Title").SetText("拼图");
  auto& steps =
      DialogLook::AddLine(card, "Steps", engine::ui::Theme::BodySize, 400.0f, 60.0f, 0.0f);
  steps.AnchorMinX = steps.AnchorMaxX = 0.0f;
  steps.AnchorMinY = steps.AnchorMaxY = 1.0f;
  steps.PivotX = 0.0f;
  steps.X = DialogLook::SidePadding;
  steps.Y = -80.0f;
  steps.Horizontal = engine::ui::HAlign::Left;
  stepText_ = steps.Ref();
  auto& board = card.Add<engine::ui::Panel>("Board");
  board.Width = board.Height = BoardSide + 16.0f;
  board.Y = -50.0f;
  board.Fill = engine::ui::Theme::PaperDeep();
  board.Shadow = false;
  boardView_ = board.Ref();
  AddCloseButton();
}

// Returns null when UIMgr yields no PuzzleWindow; otherwise the round is already set up and its
// opening animation started.
PuzzleWindow* PuzzleWindow::Start(const std::string& missName, const std::string& puzzle,
                                  int size) {
  auto* window = dynamic_cast<PuzzleWindow*>(UIMgr::OpenWnd(WndName));
  if (!window) {
    engine::Log::Debug("PuzzleWindow: the window could not be opened");
    return nullptr;
  }
  window->UIInit(missName, puzzle, size);
  return window;
}

// Tiles are found by home square, not by where they lie now: UIInit fills grids_ in home order and
// swaps never reorder it. Null means an index out of range or a tile that is gone, so callers
// check.
PuzzleGrid* PuzzleWindow::TileOf(int home) const {
  if (home < 0 || home >= static_cast<int>(grids_.size())) return nullptr;
  return dynamic_cast<PuzzleGrid*>(grids_[static_cast<std::size_t>(home)].Get());
}

void PuzzleWindow::UIInit(const std::string& missName, const std::string& puzzle, int pSize) {
  miss = missName;
  puzzleName = puzzle;
  std::vector<std::string> candidates;
  // A match anywhere in the path counts, so several pictures can fit one mission and puzzle, and
  // one of them is drawn at random. With no match nowSP is left alone.
  for (const std::string& path : engine::Resources::ListPictures(PictureFolder)) {
    if (path.find(missName + puzzle) != std::string::npos) candidates.push_back(path);
  }
  if (candidates.size() == 1) {
    nowSP = candidates.front();
  } else if (candidates.size() > 1) {
    nowSP = candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
  } else {
    engine::Log::Debug("PuzzleWindow: no picture named " + missName + puzzle +
                       (nowSP.empty() ? "; the painted board is used" : "; the last one stays"));
  }
  size_ = pSize;
  board_ = PuzzleBoard(pSize);
  // The same window can play another round, so the flags of the last one are cleared; a decided_
  // left true would block drags and make Success and Fail return at once.
  decided_ = false;
  asking_ = false;
  ready_ = false;
  RemoveFloating();

  auto* board = dynamic_cast<engine::ui::Panel*>(boardView_.Get());
  if (!board) return;
  board->DestroyChildren();
  grids_.clear();
  // The side is read back from the board instead of taken from pSize, so the number of tiles
  // agrees with the board's own positions.
  const int n = board_.Side();
  for (int k = 0; k < n * n; ++k) {
    auto& tile = board->Add<PuzzleGrid>(k);
    // Position k is column k / n and row k % n from the bottom left, so the solved board shows
    // the whole picture.
    tile.Init(*this, k / n + 1, k % n + 1, n, nowSP);
    grids_.push_back(tile.Ref());
  }
  PlaceTiles();
  SetDraggable(false);
  RefreshStep();
  // A routine still waiting from an earlier round would otherwise shuffle this board a second time
  // or give it up.
  StopAllRoutines();
  StartRoutine(GrowAndShuffle());
}

void PuzzleWindow::PlaceTiles() {
  engine::Node* board = boardView_.Get();
  if (!board) return;
  const int n = board_.Side();
  const float side = BoardSide / static_cast<float>(n);
  // TileAt turns a position into the home number of the tile lying there. With n = 3 a tile is 320
  // wide; position 5 is column 1, row 2, so its centre is at X = 1.5 * 320 - 480 = 0 and Y = 2.5 *
  // 320 - 480 = 320.
  for (int position = 0; position < n * n; ++position) {
    PuzzleGrid* tile = TileOf(board_.TileAt(position));
    if (!tile) continue;
    tile->Width = tile->Height = side;
    tile->X = (static_cast<float>(position / n) + 0.5f) * side - BoardSide / 2.0f;
    tile->Y = (static_cast<float>(position % n) + 0.5f) * side - BoardSide / 2.0f;
    // Drawn in board order, so the list of what can be pressed reads the board in order.
    tile->SetSiblingIndex(position);
  }
}

void PuzzleWindow::SetDraggable(bool on) {
  for (int k = 0; k < static_cast<int>(grids_.size()); ++k) {
    if (PuzzleGrid* tile = TileOf(k)) tile->CanDrag = on;
  }
}

void PuzzleWindow::RefreshStep() {
  if (auto* steps = dynamic_cast<engine::ui::Label*>(stepText_.Get())) {
    steps->SetText("步数：" + std::to_string(board_.Step()) + "/" + std::to_string(MaxStep()));
  }
}

// The unshuffled board is on show while it grows. Dragging is allowed only after Shuffle and
// PlaceTiles, so no swap can be made on a board that is about to be mixed.
engine::Routine PuzzleWindow::GrowAndShuffle() {
  if (engine::Node* board = boardView_.Get()) {
    board->ScaleX = board->ScaleY = 0.6f;
    engine::Tweens::Scale(*board, 1.0f, 1.0f, GrowSeconds);
  }
  co_await engine::Seconds(GrowSeconds);
  // The board is looked up again because it may have gone during the wait, and the scale is set
  // outright so it ends at exactly 1 even if the tween has not quite arrived.
  if (engine::Node* board = boardView_.Get()) board->ScaleX = board->ScaleY = 1.0f;
  board_.Shuffle();
  PlaceTiles();
  SetDraggable(true);
  ready_ = true;
}

void PuzzleWindow::BeginTileDrag(PuzzleGrid& tile, const engine::ui::PointerEvent& e) {
  if (decided_ || !ready_) return;
  RemoveFloating();
  // A copy of the square follows the pointer; it takes no hits, so the drop finds the tile
  // under it.
  const float side = BoardSide / static_cast<float>(board_.Side());
  auto& floating = Add<engine::ui::Panel>("Floating");
  floating.Width = floating.Height = side;
  floating.RaycastTarget = false;
  floating.Interactable = false;
  floating.Fill = engine::ui::Theme::Paper();
  floating.Opacity = 0.85f;
  // Init adds a child named "Picture" only when there is a picture, so its absence means a painted
  // tile, and the copy shows the number instead.
  if (auto* picture = dynamic_cast<engine::ui::Image*>(tile.Find("Picture"))) {
    auto& copy = floating.Add<engine::ui::Image>("Picture", picture->Path);
    copy.AnchorMinX = copy.AnchorMinY = 0.0f;
    copy.AnchorMaxX = copy.AnchorMaxY = 1.0f;
    copy.Uv = picture->Uv;
    copy.RaycastTarget = false;
  } else {
    auto& number = floating.Add<engine::ui::Label>("Number", std::to_string(tile.Home() + 1));
    number.AnchorMinX = number.AnchorMinY = 0.0f;
    number.AnchorMaxX = number.AnchorMaxY = 1.0f;
    number.Horizontal = engine::ui::HAlign::Center;
    number.Vertical = engine::ui::VAlign::Middle;
    number.FontSize = 160.0f / static_cast<float>(board_.Side());
    number.RaycastTarget = false;
  }
  floating.X = e.X;
  floating.Y = e.Y;
  floating_ = floating.Ref();
}

void PuzzleWindow::DragTile(const engine::ui::PointerEvent& e) {
  if (engine::Node* floating = floating_.Get()) {
    floating->X = e.X;
    floating->Y = e.Y;
  }
}

void PuzzleWindow::RemoveFloating() {
  if (engine::Node* floating = floating_.Get()) floating->Destroy();
  floating_ = {};
}

void PuzzleWindow::EndTileDrag(PuzzleGrid& tile, const engine::ui::PointerEvent& e) {
  // The copy goes before the checks below, so a drag that ends after the round is decided leaves
  // nothing on the screen.
  RemoveFloating();
  if (decided_ || !ready_) return;
  PuzzleGrid* target = nullptr;
  // The hit may be a child inside a tile, so the search climbs the parents to the first
  // PuzzleGrid; a drop outside the board finds none.
  for (engine::Node* n = e.Hit.Get(); n && !target; n = n->Parent()) {
    target = dynamic_cast<PuzzleGrid*>(n);
  }
  // Swap takes home numbers, not positions. When it refuses, nothing is laid out again and the
  // result is not checked.
  if (!target || target == &tile || !board_.Swap(tile.Home(), target->Home())) return;
  PlaceTiles();
  CheckResult();
}

void PuzzleWindow::CheckResult() {
  // The counter is refreshed before the result is looked at, so the deciding move is counted on
  // screen too.
  RefreshStep();
  if (board_.State() == PuzzleBoard::Result::Success) {
    Success();
  } else if (board_.State() == PuzzleBoard::Result::Fail) {
    Fail();
  }
}

void PuzzleWindow::Success() {
  if (decided_) return;
  decided_ = true;
  SetDraggable(false);
  const std::string conversation = miss + puzzleName + "拼图成功";
  // finish serves both callbacks of the message, so whichever one runs, the window closes and the
  // story goes on. The conversation name is copied into it, so later changes to miss or puzzleName
  // do not matter.
  auto finish = [this, conversation] { Finish(conversation, false); };
  MessageHelper::ShowConfirm("冒险成功，花了" + std::to_string(board_.Step()) + "步！", finish, "",
                             finish);
}

void PuzzleWindow::Fail() {
  if (decided_) return;
  decided_ = true;
  // Fail is reached from a lost board and from giving up; GiveUp tells the board the round is over
  // in the second case as well.
  board_.GiveUp();
  SetDraggable(false);
  const std::string conversation = miss + puzzleName + "拼图失败";
  auto finish = [this, conversation] { Finish(conversation, true); };
  MessageHelper::ShowConfirm("冒险失败！", finish, "", finish);
}

// Close passes AllowClose because decided_ is already true. The failure conversation is optional
// and looked up first; the success one is started without that check.
void PuzzleWindow::Finish(const std::string& conversation, bool onlyIfItExists) {
  Close();
  if (onlyIfItExists) {
    const DialogMgr* dialog = DialogMgr::Instance;
    if (!dialog || !dialog->HaveConversation(conversation)) return;
  }
  if (ConversationStarter::HasCurrent()) {
    ConversationStarter::Current().StartConversation(conversation);
  } else {
    engine::Log::Debug("PuzzleWindow: nobody to start " + conversation);
  }
}

// An undecided round never closes directly: the request is refused and a question asked instead.
// Agreeing leads through GiveUpLater to Fail, and declining clears asking_ so that the next
// request can ask again.
bool PuzzleWindow::AllowClose() {
  if (decided_) return true;
  if (asking_) return false;
  asking_ = true;
  MessageHelper::ShowConfirm(
      "你确定要放弃吗？", [this] { StartRoutine(GiveUpLater()); }, "", [this] { asking_ = false; });
  return false;
}

engine::Routine PuzzleWindow::GiveUpLater() {
  // asking_ stays true during the wait, so another close request in that time opens no second
  // question.
  co_await engine::Seconds(GiveUpSeconds);
  asking_ = false;
  Fail();
}

}  // namespace tolvarin
