#pragma once

#include <string>

#include "engine/app/NodeRef.h"
#include "engine/ui/Button.h"

namespace tolvarin {

struct NpcData;
class IconView;
class StealWindow;

// One item slot of the person being robbed: picture, coloured name, count and chance, and the
// 暗取 button. Pressing the cell shows the item's detail.
class StealGrid : public engine::ui::Button {
 public:
  static constexpr const char* StealText = "暗取";
  static constexpr const char* FailText = "暗取失败!";
  static constexpr const char* FailConversationPrefix = "暗取失败-";
  static constexpr float SceneChance = 0.4f;
  static constexpr int FeelingLoss = -3;
  static constexpr int GoodLoss = -2;

  StealGrid();

  // slot: the index in the target's item slots.
  void UIInit(int slot, StealWindow* window, const NpcData& npc);
  void UpdateUI();
  float GetSuccessRate() const;
  // One attempt; true when the unit was taken.
  bool Steal();

  int Slot() const { return slot_; }
  std::string NameText() const;
  std::string CountText() const;
  std::string RateText() const;
  engine::ui::Button* StealButton() const;

 private:
  NpcData* Target() const;
  int ItemId() const;

  int slot_ = -1;
  std::string target_;
  StealWindow* window_ = nullptr;
  engine::NodeRef icon_, name_, count_, rate_, steal_;
};

}  // namespace tolvarin
