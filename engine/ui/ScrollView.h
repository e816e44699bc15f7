#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A clipping viewport over a content node. The content hangs from the viewport's top-left
// corner (anchors and pivot at the top-left); its Width and Height are the scrollable extent,
// and the view owns its X/Y. Offsets are in content units: 0 shows the top (left) edge and
// they grow as the view scrolls down (right), clamped to [0, content - viewport].
//
// The view scrolls by the wheel (WheelStep per notch) and by dragging; released, it keeps
// moving with its drag speed, which decays by DecelerationRate per second, frame by frame.
class ScrollView : public Widget {
 public:
  explicit ScrollView(std::string name = {});

  bool Horizontal = false;
  bool Vertical = true;
  float WheelStep = 100.0f;
  bool Inertia = true;
  float DecelerationRate = 0.135f;  // share of the speed left after one second

  Node& Content() const { return *content_.Get(); }
  // Replaces the content node (say, with a layout group that fits its height).
  template <class T, class... A>
  T& ReplaceContent(A&&... args) {
    auto node = std::make_unique<T>(std::forward<A>(args)...);
    T& made = *node;
    InstallContent(std::move(node));
    return made;
  }

  float OffsetX() const { return offsetX_; }
  float OffsetY() const { return offsetY_; }
  void SetOffset(float x, float y);
  float MaxOffsetX() const;
  float MaxOffsetY() const;
  float ViewportWidth() const;
  float ViewportHeight() const;
  float VelocityX() const { return velocityX_; }
  float VelocityY() const { return velocityY_; }
  bool BeingDragged() const { return dragging_; }
  void StopMovement() { velocityX_ = velocityY_ = 0.0f; }

  void ScrollToTop();
  void ScrollToEnd();

  // Runs after every change of the offset.
  std::function<void()> OnScrolled;

  bool TakesDrag() const override { return true; }
  bool TakesWheel() const override { return true; }

 protected:
  void BeginDrag(const PointerEvent& e) override;
  void Drag(const PointerEvent& e) override;
  void EndDrag(const PointerEvent& e) override;
  void Wheel(const PointerEvent& e) override;
  void OnUpdate(float dt) override;
  void OnLateUpdate(float dt) override;
  // For views that place their own content (the recycling lists).
  virtual void Scrolled() {}

 private:
  void InstallContent(std::unique_ptr<Node> node);
  void Apply();

  NodeRef content_;
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
  float velocityX_ = 0.0f;
  float velocityY_ = 0.0f;
  bool dragging_ = false;
  float dragMovedX_ = 0.0f;  // offset change since the last update, for the drag speed
  float dragMovedY_ = 0.0f;
};

}  // namespace engine::ui
