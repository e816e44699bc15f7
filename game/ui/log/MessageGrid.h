#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace tolvarin {

inline constexpr const char* MessageGridTemplate = "Prefabs/MessageGrid";

// One sender of the phone's message list, named by the person's running name. Pressing or
// long-pressing it does nothing.
class MessageGrid : public engine::ui::Button {
 public:
  static constexpr float RowHeight = 110.0f;

  explicit MessageGrid(std::string name = "MessageGrid");

  const std::string& Sender() const { return sender_; }
  // Shows the running person of that name; a sender who is nobody shows the sender's name.
  void UIInit(const std::string& sender);

 private:
  std::string sender_;
};

}  // namespace tolvarin
