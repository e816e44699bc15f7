#pragma once

namespace tolvarin {

// A window opened for one spot of a scene object (the object's Level).
class SpotWindow {
 public:
  virtual ~SpotWindow() = default;
  virtual void DataInit(int id) = 0;
};

}  // namespace tolvarin
