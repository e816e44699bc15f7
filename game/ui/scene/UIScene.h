#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "game/base/EventManager.h"
#include "game/base/Notification.h"
#include "game/ui/scene/PlaceKind.h"

namespace engine::ui {
class Button;
class GridLayout;
class Label;
class ScrollView;
}  // namespace engine::ui

namespace tolvarin {

struct SceneData;
class SceneBackdrop;
class UISceneGrid;

// The centre of the main screen: the name and description of the scene the player is in and one
// entry button per visible entry. It redraws when the scene changes (EVENT_SCENE), not when the
// hours pass within a scene. Its pool of entry buttons only grows; buttons are reused.
class UIScene : public engine::ui::Widget {
 public:
  static constexpr int InitialPoolSize = 10;
  static constexpr const char* BackButtonText = "返回";

  UIScene();

  // The scene shown and its parent, by name (the running scene list may be rebuilt under the
  // view); empty until the first scene change of a game.
  std::string thisScene;
  std::string thisSceneParent;
  int usedIndex = 0;

  // Redraws from thisScene; nothing happens while it names no running scene.
  void UpdateUI();
  // Fills the pool with the entries at these positions of the scene's contents.
  void UpdateGrids(const std::vector<int>& indexs);

  int PoolSize() const { return static_cast<int>(pool_.size()); }
  UISceneGrid& PoolAt(int index) const;
  engine::ui::Button& BackButton() const { return *back_; }
  engine::ui::Label& SceneNameText() const { return *name_; }
  engine::ui::Label& DescriptionText() const { return *description_; }
  const SceneBackdrop& Backdrop() const { return *backdrop_; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnLateUpdate(float dt) override;

 private:
  void OnScene(ISFEventData* data);
  void OnTime();
  PlaceKind KindOfShown() const;
  std::vector<int> VisiblePositions(const SceneData& scene) const;
  UISceneGrid& AddGrid();
  const SceneData* ShownScene() const;

  std::vector<UISceneGrid*> pool_;
  SceneBackdrop* backdrop_ = nullptr;
  engine::Node* header_ = nullptr;
  engine::ui::Label* name_ = nullptr;
  engine::ui::Label* description_ = nullptr;
  engine::ui::Button* back_ = nullptr;
  engine::ui::ScrollView* scroll_ = nullptr;
  engine::ui::GridLayout* grids_ = nullptr;
  EventSubscription sceneEvents_;
  Notification::Handle timeEvents_;
  // Positions in the scene's contents of the entries shown now.
  std::vector<int> shownPositions_;
};

}  // namespace tolvarin
