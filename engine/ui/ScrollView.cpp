/*
 * Scrolls a content node inside a clipping viewport by moving its X and Y. Drag, wheel, inertia
 * and the jumps to either end all go through SetOffset, which clamps, places the content and
 * reports a change. While dragging, Drag gathers the distance moved and OnUpdate turns it into a
 * speed; after release OnUpdate spends that speed. OnLateUpdate then clamps again.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Geometry.h"

namespace engine::ui {

namespace {
constexpr float kStopSpeed = 1.0f;  // content units per second
}

ScrollView::ScrollView(std::string name) : Widget(std::move(name)) {
  RaycastTarget = true;
  Clip = true;
  InstallContent(std::make_unique<Node>("Content"));
}

void ScrollView::InstallContent(std::unique_ptr<Node> node) {
  if (Node* old = content_.Get()) {
    old->SetActive(false);  // gone from view and hits at once, freed at the frame's end
    if (old->IsLive()) {
      old->Destroy();
    } else {
      old->DestroyImmediate();
    }
  }
  node->AnchorMinX = node->AnchorMaxX = 0.0f;
  node->AnchorMinY = node->AnchorMaxY = 1.0f;
  node->PivotX = 0.0f;
  node->PivotY = 1.0f;
  Node& added = AddChild(std::move(node));
  content_ = added.Ref();
  // The old offset carries over to the new node; OnLateUpdate pulls it back if the new extent is
  // shorter.
  Apply();
}

float ScrollView::ViewportWidth() const {
  return LocalWidth(*this);
}
float ScrollView::ViewportHeight() const {
  return LocalHeight(*this);
}

float ScrollView::MaxOffsetX() const {
  if (!content_) return 0.0f;
  return std::max(0.0f, LocalWidth(Content()) - ViewportWidth());
}

float ScrollView::MaxOffsetY() const {
  if (!content_) return 0.0f;
  return std::max(0.0f, LocalHeight(Content()) - ViewportHeight());
}

// With content 1000 high in a viewport of 400, the limit is 600, so asking for 750 gives 600. An
// axis that is switched off is held at 0, and NaN or infinity counts as 0.
void ScrollView::SetOffset(float x, float y) {
  if (!std::isfinite(x)) x = 0.0f;
  if (!std::isfinite(y)) y = 0.0f;
  x = Horizontal ? std::clamp(x, 0.0f, MaxOffsetX()) : 0.0f;
  y = Vertical ? std::clamp(y, 0.0f, MaxOffsetY()) : 0.0f;
  const bool changed = x != offsetX_ || y != offsetY_;
  offsetX_ = x;
  offsetY_ = y;
  // Applied even when nothing changed, so content whose X or Y was altered elsewhere is put back.
  Apply();
  if (!changed) return;
  const NodeRef self = Ref();
  Scrolled();
  // Scrolled is virtual and may destroy this view, hence the check before touching members again.
  if (self && OnScrolled) {
    // Calls a copy, so the callback may replace OnScrolled while it runs.
    auto callback = OnScrolled;
    callback();
  }
}

void ScrollView::Apply() {
  if (Node* c = content_.Get()) {
    // The signs differ because y grows upwards: scrolling down lifts the content, scrolling right
    // moves it left.
    c->X = -offsetX_;
    c->Y = offsetY_;
  }
}

void ScrollView::ScrollToTop() {
  StopMovement();
  SetOffset(0.0f, 0.0f);
}

void ScrollView::ScrollToEnd() {
  StopMovement();
  SetOffset(MaxOffsetX(), MaxOffsetY());
}

void ScrollView::BeginDrag(const PointerEvent& e) {
  dragging_ = true;
  dragMovedX_ = dragMovedY_ = 0.0f;
  StopMovement();
  Widget::BeginDrag(e);
}

void ScrollView::Drag(const PointerEvent& e) {
  const NodeFrame frame = FrameOf(*this);
  // Pointer movement is in canvas units: 10 units at scale 2 move the offset by 5. A zero scale
  // gives no movement instead of a division by zero.
  const float dx = frame.ScaleX != 0.0f ? e.DeltaX / frame.ScaleX : 0.0f;
  const float dy = frame.ScaleY != 0.0f ? e.DeltaY / frame.ScaleY : 0.0f;
  const float beforeX = offsetX_;
  const float beforeY = offsetY_;
  // Content follows the pointer: dragging up (y grows) shows what lies further down.
  SetOffset(offsetX_ - dx, offsetY_ + dy);
  // Counts the movement left after clamping, so pulling against an edge builds up no speed.
  dragMovedX_ += offsetX_ - beforeX;
  dragMovedY_ += offsetY_ - beforeY;
  Widget::Drag(e);
}

void ScrollView::EndDrag(const PointerEvent& e) {
  dragging_ = false;
  if (!Inertia) StopMovement();
  Widget::EndDrag(e);
}

void ScrollView::Wheel(const PointerEvent& e) {
  StopMovement();
  if (Vertical) {
    SetOffset(offsetX_, offsetY_ - e.Wheel * WheelStep);
  } else {
    SetOffset(offsetX_ - e.Wheel * WheelStep, offsetY_);
  }
}

void ScrollView::OnUpdate(float dt) {
  if (dt <= 0.0f) return;
  if (dragging_) {
    // The speed the content moved at, smoothed over frames.
    const float vx = dragMovedX_ / dt;
    const float vy = dragMovedY_ / dt;
    // Averages with the previous speed: from rest, two frames at 100 give 50, then 75. Holding
    // still before release halves it every update.
    velocityX_ = (velocityX_ + vx) * 0.5f;
    velocityY_ = (velocityY_ + vy) * 0.5f;
    dragMovedX_ = dragMovedY_ = 0.0f;
    return;
  }
  if (velocityX_ == 0.0f && velocityY_ == 0.0f) return;
  // Raising to dt makes the decay independent of the frame rate: two steps of 0.5 s keep 0.135
  // together, as one step of 1 s does.
  const float keep = std::pow(DecelerationRate, dt);
  velocityX_ *= keep;
  velocityY_ *= keep;
  if (std::fabs(velocityX_) < kStopSpeed) velocityX_ = 0.0f;
  if (std::fabs(velocityY_) < kStopSpeed) velocityY_ = 0.0f;
  const float wantX = offsetX_ + velocityX_ * dt;
  const float wantY = offsetY_ + velocityY_ * dt;
  SetOffset(wantX, wantY);
  // Stopped by an edge.
  if (offsetX_ != wantX) velocityX_ = 0.0f;
  if (offsetY_ != wantY) velocityY_ = 0.0f;
}

void ScrollView::OnLateUpdate(float) {
  // The content or the viewport may have changed size: keep the offset within range.
  SetOffset(offsetX_, offsetY_);
}

}  // namespace engine::ui
