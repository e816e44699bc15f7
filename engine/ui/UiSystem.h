#pragma once

#include "engine/app/App.h"
#include "engine/ui/Input.h"

namespace engine::ui {

// Joins the user interface to an App: its input phase delivers the Input queue over the scene
// root, its layout phase rebuilds the layout groups that need it. The App must outlive this
// object only while it is installed; the destructor removes both hooks.
class UiSystem {
 public:
  explicit UiSystem(App& app);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  Input& GetInput() { return input_; }
  App& GetApp() { return app_; }

 private:
  App& app_;
  Input input_;
};

}  // namespace engine::ui
