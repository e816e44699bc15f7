#pragma once

namespace tolvarin {

// Which clips a button plays: Close1 hovers with the close clip, Close2 makes no hover sound.
enum class ButtonSoundType : int {
  None = 0,
  Normal = 1,
  Close1 = 10,
  Close2 = 11,
};

}  // namespace tolvarin
