#pragma once

#include <string>

#include "engine/app/NodeRef.h"
#include "engine/ui/Panel.h"

namespace tolvarin {

// The start-up cover of the main canvas: an opaque paper sheet over everything, a line of
// text and a bar of the loading steps. It takes every pointer hit, so nothing below can be
// pressed while the game loads.
class LoadingOverlay : public engine::ui::Panel {
 public:
  static constexpr const char* TemplateName = "Loading";
  static constexpr const char* DefaultText = "正在载入……";

  LoadingOverlay();

  // 0..1; values outside are clamped, a value that is not a number reads as 0.
  void SetProgress(float progress);
  float Progress() const { return progress_; }
  void SetText(std::string text);
  std::string Text() const;

 private:
  float progress_ = 0.0f;
  engine::NodeRef text_;
  engine::NodeRef bar_;
};

}  // namespace tolvarin
