#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/app/NodeRef.h"
#include "game/ui/BaseWindow.h"

namespace tolvarin {

// The timed progress bar of chores, fishing and item use. Each request runs on its own: one
// that arrives while a bar is running waits for its turn, and each runs its own finishing
// action exactly once (a request without one runs nothing). It cannot be cancelled; its
// background keeps the player from acting while it runs.
class MyProcess : public BaseWindow {
 public:
  static constexpr const char* WndName = "MyProcess";
  // The animation panel of fishing.
  static constexpr const char* FishAnim = "Fish";
  using Action = std::function<void()>;

  MyProcess();

  // Queues the request: `str` is the tip, the bar fills over `time` seconds, then `ac` runs and
  // the window closes. Of the animation panels only the one named `anim` shows ("" none).
  void UIInit(std::string str, float time, Action ac = {}, std::string anim = {});

  bool IsRunning() const { return running_; }
  std::size_t WaitingCount() const { return waiting_.size(); }
  float Value() const { return value_; }
  float Time() const { return time_; }
  std::string Tip() const;
  std::string PercentText() const;
  // The name of the animation panel showing, "" for none.
  std::string ShownAnim() const;

 protected:
  void OnUpdate(float dt) override;
  void OnClose() override;

 private:
  struct Request {
    std::string Tip;
    float Time = 0.0f;
    Action Finish;
    std::string Anim;
  };
  void StartNext();
  void ShowProgress();
  // Shows only the animation panel of that name ("" none); the others stop moving.
  void ShowAnim(const std::string& anim);

  std::deque<Request> waiting_;
  bool running_ = false;
  float value_ = 0.0f;
  float time_ = 0.0f;
  int64_t startFrame_ = -1;
  Action finish_;
  engine::NodeRef tip_;
  engine::NodeRef bar_;
  engine::NodeRef percent_;
  engine::NodeRef anims_;
};

}  // namespace tolvarin
