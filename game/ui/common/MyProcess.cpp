/*
 * Runs timed requests one after another in a single popup window. UIInit puts a request in the
 * queue, StartNext moves the front one into the running fields, and OnUpdate adds up time until it
 * is full, then closes the window and runs the finishing action. OnClose starts the next waiting
 * request, which opens the window again. `running_` ties this together: it has to be false before
 * StartNext is called, or the current request would be overwritten.
 */
#include "game/ui/common/MyProcess.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/App.h"
#include "engine/app/Tweens.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

// The fishing float bobbing on the water line above the bar.
void AddFishAnim(engine::ui::Widget& anims) {
  // ShowAnim picks a panel by its node name and moves the child named "Bobber", so another
  // animation needs a direct child of "Anims" built the same way.
  auto& fish = anims.Add<engine::ui::Widget>(MyProcess::FishAnim);
  fish.AnchorMinX = fish.AnchorMinY = 0.0f;
  fish.AnchorMaxX = fish.AnchorMaxY = 1.0f;
  auto& water = fish.Add<engine::ui::Panel>("Water");
  water.Fill = Theme::WithAlpha(Theme::Jade(), 0.35f);
  water.Border = false;
  water.Shadow = false;
  water.RaycastTarget = false;
  water.Width = 360.0f;
  water.Height = 6.0f;
  water.Radius = 3.0f;
  water.Y = -12.0f;
  auto& bobber = fish.Add<engine::ui::Panel>("Bobber");
  bobber.Fill = Theme::Vermilion();
  bobber.Border = false;
  bobber.RaycastTarget = false;
  bobber.Width = bobber.Height = 28.0f;
  bobber.Radius = 14.0f;
}

}  // namespace

MyProcess::MyProcess() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  // On the 360 tall card, measured from its middle, the animation covers 76 to 156, the tip 4 to
  // 68, the bar -58 to -30 and the percentage -124 to -76, so nothing overlaps.
  auto& card = DialogLook::AddCard(*this, 1100.0f, 360.0f);

  auto& anims = card.Add<engine::ui::Widget>("Anims");
  anims.AnchorMinX = 0.0f;
  anims.AnchorMaxX = 1.0f;
  anims.AnchorMinY = anims.AnchorMaxY = 1.0f;
  anims.PivotY = 1.0f;
  anims.Y = -24.0f;
  anims.Height = 80.0f;
  AddFishAnim(anims);
  anims_ = anims.Ref();

  tip_ = DialogLook::AddText(card, "Tip", 64.0f, 36.0f, false).Ref();

  auto& bar = card.Add<engine::ui::Bar>("Bar");
  bar.AnchorMinX = bar.AnchorMaxX = 0.5f;
  bar.Width = 820.0f;
  bar.Height = 28.0f;
  bar.Y = -44.0f;
  bar.FillColor = Theme::Jade();
  bar.BackColor = Theme::PaperDeep();
  bar_ = bar.Ref();

  percent_ = DialogLook::AddLine(card, "Percent", Theme::CaptionSize, 300.0f, 48.0f, -100.0f).Ref();
}

void MyProcess::UIInit(std::string str, float time, Action ac, std::string anim) {
  waiting_.push_back(Request{std::move(str), time, std::move(ac), std::move(anim)});
  // With a bar running the request just waits; OnClose will reach it.
  if (!running_) StartNext();
}

void MyProcess::StartNext() {
  if (waiting_.empty()) return;
  Request request = std::move(waiting_.front());
  waiting_.pop_front();
  running_ = true;
  value_ = 0.0f;
  // An infinite time would never be reached and would block the queue for good, so it counts as 0
  // and the bar finishes at its first counted update.
  time_ = std::isfinite(request.Time) ? request.Time : 0.0f;
  finish_ = std::move(request.Finish);
  // The frame it starts in adds nothing, so the bar is seen at 0% first.
  startFrame_ = GetApp() ? GetApp()->FrameCount() : -1;
  SetTextOf(tip_, std::move(request.Tip));
  ShowAnim(request.Anim);
  ShowProgress();
  // A window that is still closing counts as closed here, so the next request opens it again.
  if (!isOpen() || IsClosing()) Open();
}

void MyProcess::ShowAnim(const std::string& anim) {
  engine::Node* anims = anims_.Get();
  if (!anims) return;
  for (std::size_t i = 0; i < anims->ChildCount(); ++i) {
    engine::Node* panel = anims->ChildAt(i);
    const bool shown = !anim.empty() && panel->Name() == anim;
    panel->SetActive(shown);
    engine::Node* bobber = panel->Find("Bobber");
    if (!bobber) continue;
    // The bobbing loops without end, so it has to be killed before the position is reset;
    // otherwise it would go on moving a hidden float, or a second tween would join it.
    engine::Tweens::KillAll(*bobber);
    bobber->Y = 0.0f;
    if (shown) {
      engine::Tweens::Move(*bobber, 0.0f, 14.0f, 0.6f)
          .SetEase(engine::Ease::InOutSine)
          .SetLoops(-1, engine::LoopType::Yoyo);
    }
  }
}

void MyProcess::ShowProgress() {
  // A time of 0 or less shows a full bar and avoids the division. With 0.5 of 2 seconds gone the
  // fraction is 0.25 and the text "25%"; from 99.5% on the rounded text already reads "100%".
  const float fraction = time_ > 0.0f ? std::min(value_ / time_, 1.0f) : 1.0f;
  if (auto* bar = dynamic_cast<engine::ui::Bar*>(bar_.Get())) bar->SetValue(fraction);
  SetTextOf(percent_, std::to_string(std::lround(fraction * 100.0f)) + "%");
}

void MyProcess::OnUpdate(float dt) {
  if (!running_) return;
  if (GetApp() && GetApp()->FrameCount() == startFrame_) return;
  value_ += dt;
  ShowProgress();
  if (value_ < time_) return;
  // Both fields are cleared before the close: OnClose would take a request still marked as running
  // for an interrupted one, and StartNext may put the next request's action into `finish_`. The
  // local copy keeps this one intact.
  running_ = false;
  const Action finish = std::exchange(finish_, nullptr);
  OpenOrClose();
  // After the close has begun: an action that asks for another bar gets it at once.
  if (finish) finish();
}

void MyProcess::OnClose() {
  BaseWindow::OnClose();
  if (running_) {
    // Closed by someone else before it was full: that request is dropped, its action unrun,
    // so the ones waiting behind it are not stuck.
    running_ = false;
    finish_ = nullptr;
  }
  ShowAnim("");
  // Comes last, since it may set the running fields and the animation for the next request.
  StartNext();
}

std::string MyProcess::Tip() const {
  return TextOf(tip_);
}

std::string MyProcess::PercentText() const {
  return TextOf(percent_);
}

std::string MyProcess::ShownAnim() const {
  const engine::Node* anims = anims_.Get();
  if (!anims) return "";
  for (std::size_t i = 0; i < anims->ChildCount(); ++i) {
    if (anims->ChildAt(i)->ActiveSelf()) return anims->ChildAt(i)->Name();
  }
  return "";
}

}  // namespace tolvarin
