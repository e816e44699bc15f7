#pragma once

#include "game/ui/skill/InteractLearnedWindow.h"

namespace tolvarin {

struct GFSimple;
struct GongFaData;
struct NpcData;

// One learned inner art of one person: level and next cost, the detail view, the art in use,
// raising.
class InteractGongFaWindow : public InteractLearnedWindow {
 public:
  static constexpr const char* WndName = "InteractGongFaWindow";

  InteractGongFaWindow();

  void UIInit(int gfId, NpcData& npc) { Show(npc, gfId); }
  void UpdateUI() override;
  void ActionEquip();
  void ActionUpgrade();

 private:
  GFSimple* Learned() const;
  const GongFaData* Data() const;
};

}  // namespace tolvarin
