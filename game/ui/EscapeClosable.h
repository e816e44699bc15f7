#pragma once

namespace tolvarin {

// A plain element of a window layer (not a BaseWindow) that Esc may close: UIMgr asks it in
// the layer's order, topmost first, like the windows.
class EscapeClosable {
 public:
  virtual ~EscapeClosable() = default;
  // Whether the key was taken (something closed).
  virtual bool CloseOnEscape() = 0;
};

}  // namespace tolvarin
