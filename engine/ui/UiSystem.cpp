/*
 * Installs two callbacks that capture this object, so the destructor clears them before input_ is
 * destroyed.
 */
#include "engine/ui/UiSystem.h"

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

UiSystem::UiSystem(App& app) : app_(app) {
  app_.SetInputPhase([this] { input_.Process(app_.Root(), app_.Time()); });
  app_.SetLayoutPhase([this] { RebuildDirtyLayouts(app_.Root()); });
}

UiSystem::~UiSystem() {
  app_.SetInputPhase(nullptr);
  app_.SetLayoutPhase(nullptr);
}

}  // namespace engine::ui
