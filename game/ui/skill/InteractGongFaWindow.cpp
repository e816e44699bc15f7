/*
 * Lets the player act on one inner art that a person has learned: open its detail view, toggle its
 * use and raise it. The handlers and the redraw start from the id and person stored by the base
 * class and look the entry and the art's data up again. After a toggle or a raise the card redraws
 * first, then the list window if that is open.
 */
#include "game/ui/skill/InteractGongFaWindow.h"

#include "engine/ui/Button.h"
#include "game/base/MessageHelper.h"
#include "game/characters/NpcData.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/icons/IconPaths.h"
#include "game/ui/skill/GongFaWindow.h"
#include "game/ui/skill/InteractSkill.h"
#include "game/ui/skill/SkillTexts.h"

namespace tolvarin {

namespace {

void RefreshList() {
  if (auto* list = UIMgr::GetWnd<GongFaWindow>(); list && list->isOpen()) list->UpdateUI();
}

}  // namespace

InteractGongFaWindow::InteractGongFaWindow() : InteractLearnedWindow(WndName, 240.0f, 40.0f) {
  AddAction("DetailBtn", "详  情").AddListener([this] {
    if (const GongFaData* data = Data()) {
      const GFSimple* learned = Learned();
      UIMgr::OpenWnd(InteractGongFa::WndName);
      if (auto* view = UIMgr::GetWnd<InteractGongFa>())
        view->UIInit(*data, learned ? learned->Level : 0);
    }
  });
  AddEquipAction([this] { ActionEquip(); });
  AddAction("UpgradeBtn", "升  级").AddListener([this] { ActionUpgrade(); });
  AddCloseButton();
}

// Points into the person's own list, not at a copy, so UpgradeGF is handed the stored entry. Null
// when there is no person or the list has no entry with this id.
GFSimple* InteractGongFaWindow::Learned() const {
  NpcData* npc = person_.Get();
  if (!npc) return nullptr;
  for (GFSimple& gf : npc->GongFas) {
    if (gf.Id == id_) return &gf;
  }
  return nullptr;
}

const GongFaData* InteractGongFaWindow::Data() const {
  return SkillManager::GetGFById(id_);
}

void InteractGongFaWindow::UpdateUI() {
  const GongFaData* data = Data();
  const GFSimple* learned = Learned();
  NpcData* npc = person_.Get();
  // With any of the three absent the card keeps its former texts.
  if (!data || !learned || !npc) return;
  ShowTexts(data->Name, SkillManager::GetYinYangStr(static_cast<int>(data->Type)),
            SkillTexts::GongFaLevelLine(*data, learned->Level), npc->GongFaEquiped == id_);
  ShowIcon(IconKind::GongFa, data->Name, static_cast<int>(data->Quality),
           IconPaths::GongFa(data->Name));
}

void InteractGongFaWindow::ActionEquip() {
  NpcData* npc = person_.Get();
  if (!npc || !Learned()) return;
  SkillManager::ToggleGF(id_, *npc);
  UpdateUI();
  RefreshList();
}

void InteractGongFaWindow::ActionUpgrade() {
  NpcData* npc = person_.Get();
  GFSimple* learned = Learned();
  const GongFaData* data = Data();
  if (!npc || !learned || !data) return;
  // At the maximum only a message appears: level 10 of 10 does not reach UpgradeGF, level 9 does.
  if (learned->Level >= data->GetMaxLevel()) {
    MessageHelper::ShowInfo(data->ColorName() + "已满级！", 1.5f);
  } else {
    SkillManager::UpgradeGF(*learned, *npc);
  }
  UpdateUI();
  RefreshList();
}

}  // namespace tolvarin
