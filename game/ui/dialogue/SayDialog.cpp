/*
 * Presents one spoken line at a time and runs the caller's callback once the reader moves on.
 * ShowLine stores the line and its callback and restarts the reveal, OnUpdate raises the number of
 * visible characters with time, and Refresh writes the matching prefix into the label. Advance
 * first completes the reveal; called again, it closes the dialog and runs the callback. All of
 * them share done_: while it is empty, neither time nor clicks move the line.
 */
#include "game/ui/dialogue/SayDialog.h"

#include <utility>

#include "engine/ui/Align.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/ui/dialogue/RevealText.h"
#include "game/ui/icons/IconView.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

constexpr float kBandHeight = 340.0f;
constexpr float kMargin = 40.0f;
constexpr float kPortrait = 240.0f;
constexpr float kPad = 36.0f;

}  // namespace

SayDialog::SayDialog() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  backgroundColor = {0.0f, 0.0f, 0.0f, 0.05f};
  AnchorMinX = 0.0f;
  AnchorMaxX = 1.0f;
  AnchorMinY = AnchorMaxY = 0.0f;
  PivotY = 0.0f;
  // With the anchors stretched from 0 to 1, Width is added to the parent's width: -80 takes off 40
  // units for each side.
  Width = -2.0f * kMargin;
  Height = kBandHeight;
  Y = kMargin;

  auto& band = Add<engine::ui::Panel>("Band");
  band.AnchorMinX = band.AnchorMinY = 0.0f;
  band.AnchorMaxX = band.AnchorMaxY = 1.0f;
  band.Fill = Theme::WithAlpha(Theme::Paper(), 0.96f);
  band.Handlers.Click = [this](const engine::ui::PointerEvent&) { Advance(); };

  auto& portrait = band.Add<IconView>("Portrait");
  portrait.AnchorMinX = portrait.AnchorMaxX = 0.0f;
  portrait.AnchorMinY = portrait.AnchorMaxY = 0.5f;
  portrait.PivotX = 0.0f;
  portrait.PivotY = 0.5f;
  portrait.X = kPad;
  portrait.Width = portrait.Height = kPortrait;
  portrait_ = &portrait;

  auto& tag = band.Add<engine::ui::Panel>("NameTag");
  tag.AnchorMinX = tag.AnchorMaxX = 0.0f;
  tag.AnchorMinY = tag.AnchorMaxY = 1.0f;
  tag.PivotX = 0.0f;
  tag.PivotY = 0.5f;
  // 36 + 240 + 36 = 312, one pad to the right of the portrait's right edge.
  tag.X = kPad * 2 + kPortrait;
  tag.Width = 320.0f;
  tag.Height = 64.0f;
  tag.Fill = Theme::Vermilion();
  // The tag takes no pointer hits, so a click on the name still goes to the band.
  tag.RaycastTarget = false;
  nameTag_ = &tag;
  auto& name = tag.Add<engine::ui::Label>("Name");
  name.AnchorMinX = name.AnchorMinY = 0.0f;
  name.AnchorMaxX = name.AnchorMaxY = 1.0f;
  name.FontSize = Theme::BodySize;
  name.Horizontal = engine::ui::HAlign::Center;
  name.Vertical = engine::ui::VAlign::Middle;
  name.TextColor = Theme::Paper();
  name.Wrap = false;
  name.BestFit = true;
  name.MinFontSize = static_cast<int>(Theme::CaptionSize);
  name.MaxFontSize = static_cast<int>(Theme::BodySize);
  name_ = &name;

  auto& body = band.Add<engine::ui::Label>("Text");
  body.AnchorMinX = body.AnchorMinY = 0.0f;
  body.AnchorMaxX = body.AnchorMaxY = 1.0f;
  body.FontSize = 38.0f;
  body.TextColor = Theme::Ink();
  // The line stays in the band beside the portrait at any text size: the font grows inside the
  // box, and a long line shrinks to fit.
  body.ScalesBox = false;
  body.BestFit = true;
  body.MaxFontSize = 38;
  body.MinFontSize = static_cast<int>(Theme::CaptionSize);
  body_ = &body;

  auto& hint = band.Add<engine::ui::Label>("Hint", "▼");
  hint.AnchorMinX = hint.AnchorMaxX = 1.0f;
  hint.AnchorMinY = hint.AnchorMaxY = 0.0f;
  hint.PivotX = 1.0f;
  hint.PivotY = 0.0f;
  hint.X = -kPad;
  hint.Y = kPad * 0.6f;
  hint.Width = 48.0f;
  hint.Height = 48.0f;
  hint.FontSize = Theme::CaptionSize;
  hint.TextColor = Theme::Vermilion();
  hint_ = &hint;
}

void SayDialog::OnStarted() {
  BaseWindow::OnStarted();
  // A click anywhere on the screen goes on, as on the band itself.
  if (engine::ui::Panel* background = Background()) {
    // The handler keeps a node reference instead of this and casts what it yields, so a click that
    // finds no dialog behind it does nothing.
    const engine::NodeRef self = Ref();
    background->Handlers.Click = [self](const engine::ui::PointerEvent&) {
      if (auto* say = dynamic_cast<SayDialog*>(self.Get())) say->Advance();
    };
  }
}

void SayDialog::ShowLine(const SayLine& line, std::function<void()> done) {
  done_ = std::move(done);
  text_ = line.Text;
  total_ = RevealText::VisibleCount(text_);
  shown_ = 0;
  shownExact_ = 0;
  // A line without a speaker is laid out like a narrator line, even when it is not marked as one.
  const bool narrator = line.IsNarrator || line.Speaker.empty();
  portrait_->SetActive(!narrator);
  nameTag_->SetActive(!narrator);
  if (!narrator) {
    portrait_->SetNpc(line.Portrait.empty() ? line.Speaker : line.Portrait, line.IsPlayer,
                      line.PlayerId);
    name_->SetText(line.Speaker);
  }
  // The text takes the room the portrait leaves.
  const float left = narrator ? kPad * 2 : kPad * 2 + kPortrait;
  // Worked through with a portrait: left is 312, so X is 120 and Width is -384, which puts the box
  // 312 in from the left and 72 in from the right. For a narrator left is 72, X is 0 and both
  // sides keep 72.
  body_->X = (left - kPad * 2) / 2.0f;
  body_->Width = -(left + kPad * 2);
  body_->Y = -24.0f;
  body_->Height = -(kPad * 2 + 72.0f);
  Refresh();
  if (!isOpen() || IsClosing()) Open();
}

void SayDialog::Advance() {
  // The block covers both steps, completing the reveal as well as going on.
  if (!done_ || blockedFor_ > 0) return;
  if (!IsRevealed()) {
    shown_ = total_;
    // Kept equal to shown_, since OnUpdate derives the count from the exact value.
    shownExact_ = static_cast<float>(total_);
    Refresh();
    return;
  }
  // Taken out before Close, because OnClose runs whatever is still in done_ and the callback would
  // run twice. The local copy also lets the callback call ShowLine, which stores a new done_.
  std::function<void()> done = std::move(done_);
  done_ = nullptr;
  // Closed first: the next line, coming inside done(), reopens it before the close is carried out.
  Close();
  done();
}

void SayDialog::OnUpdate(float dt) {
  if (blockedFor_ > 0) blockedFor_ -= dt;
  if (!done_ || IsRevealed()) return;
  // The float carries the fraction from frame to frame: at 36 characters a second, a frame of 1/60
  // s adds 0.6, so the count goes 0, 1, 1, 2. The label is rewritten just when the whole number
  // changes.
  shownExact_ += dt * CharactersPerSecond;
  const int now = static_cast<int>(shownExact_);
  if (now != shown_) {
    // A long frame can overshoot the end of the line, so the count is capped.
    shown_ = now < total_ ? now : total_;
    Refresh();
  }
}

void SayDialog::OnClose() {
  BaseWindow::OnClose();
  // Closed from outside (a scene load, Esc): the line counts as read, so nothing waits for ever.
  if (done_) {
    // Emptied before the call, as in Advance, so that a line shown from inside the callback keeps
    // its own done_.
    std::function<void()> done = std::move(done_);
    done_ = nullptr;
    done();
  }
}

void SayDialog::Refresh() {
  body_->SetText(RevealText::Prefix(text_, shown_));
  hint_->SetActive(IsRevealed());
}

std::string SayDialog::ShownText() const {
  return body_->Text();
}
std::string SayDialog::SpeakerText() const {
  // The label keeps the last speaker's name while a narrator line hides the tag, so the tag
  // decides.
  return nameTag_->ActiveSelf() ? name_->Text() : "";
}

}  // namespace tolvarin
