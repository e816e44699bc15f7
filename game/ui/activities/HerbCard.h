#pragma once

#include <string>

#include <functional>
#include "engine/app/NodeRef.h"
#include "engine/ui/Widget.h"

namespace tolvarin {

class HerbCard;

// The two cards turned in the current try, one pair of slots per card board.
struct HerbCardSlots {
  HerbCard* FirstCard = nullptr;
  HerbCard* NextCard = nullptr;
  void Clear() { FirstCard = NextCard = nullptr; }
};

// One card of the memory game: a face with its caption, a back to press, and the two overlays
// flashed for a match and a mismatch.
class HerbCard : public engine::ui::Widget {
 public:
  static constexpr float FlashSeconds = 0.05f;
  static constexpr int FlashTimes = 4;
  static constexpr float JudgeSeconds = 0.2f;
  static constexpr float CardWidth = 220.0f;
  static constexpr float CardHeight = 280.0f;

  HerbCard(HerbCardSlots& slots, int position);

  int Id = 0;
  bool IsMatched = false;
  bool gameStart = false;
  bool isWaiting = false;
  // Raised by the second card of a matched pair.
  std::function<void()> OnSuccess;

  void SetFace(const std::string& caption);
  const std::string& Face() const { return face_; }
  bool BackShown() const;
  // Pressing the back.
  void Turn();
  void ResetCard();

 protected:
  void OnUpdate(float dt) override;

 private:
  void ShowBack(bool shown);
  void StartFlash(bool match);

  HerbCardSlots& slots_;
  std::string face_;
  engine::NodeRef back_, caption_, matchOverlay_, missOverlay_;
  // The running flash (0 when none) and the judgement step of the second card.
  float flashLeft_ = 0;
  bool flashMatch_ = false;
  float judgeLeft_ = 0;
  HerbCard* partner_ = nullptr;
};

}  // namespace tolvarin
