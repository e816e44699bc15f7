/*
 * Runs one card of the memory game and the judging of a pair. The cards of a board share one
 * HerbCardSlots: the first card turned enters FirstCard, the second enters NextCard, compares the
 * Ids and keeps the timer that ends the try. While both slots are filled no other card turns; the
 * second card's OnUpdate frees them. A new game needs ResetCard first and then gameStart, which
 * the reset clears.
 */
#include "game/ui/activities/HerbCard.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/ui/activities/ActivityLook.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {

HerbCard::HerbCard(HerbCardSlots& slots, int position)
    : engine::ui::Widget("HerbCard"), slots_(slots) {
  Width = CardWidth;
  Height = CardHeight;
  auto& face = ActivityLook::AddPanel(*this, "Face", 0, 0, CardWidth, CardHeight);
  face.Fill = engine::Color{0.93f, 0.97f, 0.88f, 1.0f};
  auto& caption = ActivityLook::AddLabel(face, "Caption", 10, 100, CardWidth - 20, 80, 40);
  caption.Horizontal = engine::ui::HAlign::Center;
  caption_ = caption.Ref();
  auto& match = ActivityLook::AddPanel(*this, "Match", 0, 0, CardWidth, CardHeight);
  match.Fill = engine::Color{0.3f, 0.8f, 0.35f, 0.6f};
  match.Opacity = 0;
  match.RaycastTarget = false;
  matchOverlay_ = match.Ref();
  auto& miss = ActivityLook::AddPanel(*this, "Miss", 0, 0, CardWidth, CardHeight);
  miss.Fill = engine::Color{0.85f, 0.25f, 0.2f, 0.6f};
  miss.Opacity = 0;
  miss.RaycastTarget = false;
  missOverlay_ = miss.Ref();
  // The back covers the face and its caption; its number lets the player name a card.
  auto& back = ActivityLook::AddButton(*this, "Back", "卡" + std::to_string(position + 1), 0, 0,
                                       CardWidth, CardHeight, [this] { Turn(); });
  back_ = back.Ref();
}

void HerbCard::SetFace(const std::string& caption) {
  face_ = caption;
  SetTextOf(caption_, caption);
}

bool HerbCard::BackShown() const {
  const engine::Node* back = back_.Get();
  return back && back->ActiveSelf();
}

void HerbCard::ShowBack(bool shown) {
  if (engine::Node* back = back_.Get()) back->SetActive(shown);
  // The caption is read only face-up.
  if (engine::Node* caption = caption_.Get()) caption->SetActive(!shown);
}

void HerbCard::Turn() {
  // A card already face-up is refused through BackShown, so one card cannot fill both slots and
  // match itself.
  if (!gameStart || isWaiting || IsMatched || !BackShown()) return;
  if (slots_.FirstCard && slots_.NextCard) return;
  ShowBack(false);
  if (slots_.FirstCard == nullptr) {
    slots_.FirstCard = this;
    return;
  }
  slots_.NextCard = this;
  HerbCard& first = *slots_.FirstCard;
  const bool match = first.Id == Id;
  isWaiting = true;
  first.StartFlash(match);
  StartFlash(match);
  first.IsMatched = match;
  IsMatched = match;
  partner_ = &first;
  // Only the second card carries partner_ and the judge timer, so a pair is settled once.
  judgeLeft_ = JudgeSeconds;
  // Comes last, since the callback may reset every card, this one included, and undo the state set
  // above.
  if (match && OnSuccess) OnSuccess();
}

void HerbCard::StartFlash(bool match) {
  flashMatch_ = match;
  // 0.05 * 2 * 4 gives 0.4 seconds, so the flash outlasts the judgement of 0.2 and goes on after
  // the next try is allowed.
  flashLeft_ = FlashSeconds * 2 * FlashTimes;
}

void HerbCard::OnUpdate(float dt) {
  if (flashLeft_ > 0) {
    flashLeft_ = std::max(0.0f, flashLeft_ - dt);
    // Up to 1 over one flash and back over the next, four times.
    const float phase = std::fmod(flashLeft_, FlashSeconds * 2) / FlashSeconds;
    // With 0.07 seconds left the phase is 1.4 and the opacity 0.6; with 0.03 left the phase is 0.6
    // and the opacity 0.6 again. The end forces 0, so no tint remains.
    const float opacity = flashLeft_ > 0 ? (phase > 1 ? 2 - phase : phase) : 0.0f;
    if (engine::Node* overlay = (flashMatch_ ? matchOverlay_ : missOverlay_).Get())
      overlay->Opacity = opacity;
  }
  if (judgeLeft_ > 0) {
    judgeLeft_ -= dt;
    if (judgeLeft_ > 0) return;
    judgeLeft_ = 0;
    if (!IsMatched) {
      ShowBack(true);
      if (partner_) partner_->ShowBack(true);
    }
    partner_ = nullptr;
    slots_.Clear();
    isWaiting = false;
  }
}

void HerbCard::ResetCard() {
  slots_.Clear();
  judgeLeft_ = 0;
  flashLeft_ = 0;
  partner_ = nullptr;
  if (engine::Node* n = matchOverlay_.Get()) n->Opacity = 0;
  if (engine::Node* n = missOverlay_.Get()) n->Opacity = 0;
  isWaiting = false;
  IsMatched = false;
  gameStart = false;
  ShowBack(true);
}

}  // namespace tolvarin
