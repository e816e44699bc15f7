#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/activities/MixCraft.h"
#include "game/activities/MixData.h"
#include "game/activities/MixManager.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Button;
class Label;
class Panel;
class ScrollView;
class VerticalLayout;
}  // namespace engine::ui

namespace tolvarin {

class IconView;

// A workbench: the learned recipes on the left; the chosen recipe's product, its materials
// (how many are needed, in red when the player has too few) and the craft button on the
// right. Crafting plays its sequence on the crafting panel: the pot wobbles (making: pulses
// under the swinging hammer), each material flies to the centre as it is taken, the product
// grows in. While a run goes the craft button does nothing and the window will not close;
// a program close finishes the run at once.
class MixWindow : public BaseWindow {
 public:
  static constexpr std::size_t MaterialSlots = 6;
  static constexpr const char* BusyText = "正在制作中，请稍候……";

  MixWindow(MixKind kind, std::string name);

  // Shows the recipe (the learned name) with its materials.
  void CookShow(const std::string& recipe);
  // The craft button.
  void Cook();
  // Making: the detail of the piece just made, and closing the result panel.
  void ShowFinalEquipDetail();
  void CloseMakingPanel();

  MixKind Kind() const { return kind_; }
  const std::string& NowItem() const { return nowItem_; }
  bool IsCrafting() const { return craft_.Running(); }
  bool canAnim = false;
  bool canClose = true;
  const MixCraft& Craft() const { return craft_; }
  std::vector<std::string> RecipeTexts() const;
  // The material cells' texts as shown ("鸡蛋 ×2"), and whether each shows a shortfall.
  std::vector<std::string> MaterialTexts() const;
  std::vector<bool> MaterialShort() const;
  float PotRotation() const;
  float PotScale() const;

 protected:
  void OnOpen() override;
  void OnClose() override;
  void OnDestroyed() override;
  void OnUpdate(float dt) override;
  bool AllowClose() override;

 private:
  struct Flight {
    IconView* Image = nullptr;
    float StartX = 0.0f;
    float Started = -1.0f;
  };
  void ListRecipes();
  const MixData* FindRecipe(const std::string& name) const;
  void StartPanel();
  void MaterialTaken(std::size_t index, const std::string& material);
  void ProductShown();
  void Finished(bool made);
  void Animate();

  MixKind kind_;
  std::vector<MixData> recipes_;
  bool loaded_ = false;
  std::string nowItem_;
  MixCraft craft_;
  float clock_ = 0.0f;          // seconds since the run started
  float productShown_ = -1.0f;  // when the product image appeared

  engine::ui::ScrollView* scroll_ = nullptr;
  engine::ui::VerticalLayout* list_ = nullptr;
  engine::ui::Label* empty_ = nullptr;
  std::vector<engine::ui::Button*> entries_;
  std::vector<std::string> entryNames_;
  engine::ui::Button* product_ = nullptr;
  IconView* productIcon_ = nullptr;
  engine::ui::Label* productName_ = nullptr;
  engine::ui::Widget* materials_ = nullptr;
  std::array<engine::ui::Button*, MaterialSlots> cells_{};
  std::array<IconView*, MaterialSlots> cellIcons_{};
  std::array<engine::ui::Label*, MaterialSlots> cellTexts_{};
  std::array<bool, MaterialSlots> cellShort_{};
  engine::ui::Button* craftButton_ = nullptr;
  engine::ui::Panel* panel_ = nullptr;
  IconView* pot_ = nullptr;
  IconView* hammer_ = nullptr;
  std::array<Flight, MaterialSlots> flights_{};
  IconView* productImage_ = nullptr;
  engine::ui::Panel* result_ = nullptr;
  engine::ui::Label* resultText_ = nullptr;
};

class CookWindow : public MixWindow {
 public:
  static constexpr const char* WndName = "CookWindow";
  CookWindow() : MixWindow(MixKind::Cook, WndName) {}
};

class MedicineWindow : public MixWindow {
 public:
  static constexpr const char* WndName = "MedicineWindow";
  MedicineWindow() : MixWindow(MixKind::Medicine, WndName) {}
};

class MakeWindow : public MixWindow {
 public:
  static constexpr const char* WndName = "MakeWindow";
  MakeWindow() : MixWindow(MixKind::Make, WndName) {}
};

}  // namespace tolvarin
