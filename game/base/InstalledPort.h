#pragma once

#include <stdexcept>
#include <string>

namespace tolvarin {

// What a higher layer hands a lower one for as long as it lives: the state of the running game
// or an interface into itself. One is installed at a time; the installer keeps ownership and
// removes it before it goes away. Using one that is not installed is a programming error.
template <class T>
class InstalledPort {
 public:
  static T& Current() {
    if (current_ == nullptr) throw std::logic_error(std::string(T::PortName) + " is not installed");
    return *current_;
  }
  static bool HasCurrent() { return current_ != nullptr; }
  static T* TryCurrent() { return current_; }
  static void Install(T& port) { current_ = &port; }
  // Only takes `port` out if it is the installed one.
  static void Remove(T& port) {
    if (current_ == &port) current_ = nullptr;
  }

 private:
  static inline T* current_ = nullptr;
};

}  // namespace tolvarin
