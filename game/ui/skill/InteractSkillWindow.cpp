/*
 * Runs the actions on one learned skill: details, battle-bar toggle, raising and forgetting. Each
 * works on the id and person stored by Show and looks the learned entry up afresh. Toggling and
 * raising redraw this card and then the open list at once, while forgetting waits for the player's
 * confirmation and closes the card instead.
 */
#include "game/ui/skill/InteractSkillWindow.h"

#include "engine/ui/Button.h"
#include "game/base/MessageHelper.h"
#include "game/characters/NpcData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/icons/IconPaths.h"
#include "game/ui/skill/InteractSkill.h"
#include "game/ui/skill/SkillTexts.h"
#include "game/ui/skill/SkillWindow.h"

namespace tolvarin {

namespace {

// Without a list window, or with a closed one, nothing is redrawn.
void RefreshList() {
  if (auto* list = UIMgr::GetWnd<SkillWindow>(); list && list->isOpen()) list->UpdateUI();
}

}  // namespace

InteractSkillWindow::InteractSkillWindow() : InteractLearnedWindow(WndName, 220.0f, 32.0f) {
  AddAction("DetailBtn", "详  情").AddListener([this] {
    if (const SkillData* data = Data()) {
      const SkillSimple* learned = Learned();
      UIMgr::OpenWnd(InteractSkill::WndName);
      // Level 0 is used when the person has no entry of the skill.
      if (auto* view = UIMgr::GetWnd<InteractSkill>())
        view->UIInit(*data, learned ? learned->Level : 0);
    }
  });
  AddEquipAction([this] { ActionEquip(); });
  AddAction("UpgradeBtn", "升  级").AddListener([this] { ActionUpgrade(); });
  AddAction("ForgetBtn", "遗  忘").AddListener([this] { ActionForget(); });
  AddCloseButton();
}

SkillSimple* InteractSkillWindow::Learned() const {
  NpcData* npc = person_.Get();
  if (!npc) return nullptr;
  for (SkillSimple& s : npc->Skills) {
    if (s.Id == id_) return &s;
  }
  return nullptr;
}

const SkillData* InteractSkillWindow::Data() const {
  return SkillManager::GetSkillById(id_);
}

void InteractSkillWindow::UpdateUI() {
  const SkillData* data = Data();
  const SkillSimple* learned = Learned();
  NpcData* npc = person_.Get();
  if (!data || !learned || !npc) return;
  bool onBar = false;
  for (int id : npc->SkillEquiped)
    onBar = onBar || id == id_;
  ShowTexts(data->ColorName(), data->GetTypeName(),
            SkillTexts::SkillLevelLine(*data, learned->Level), onBar);
  ShowIcon(IconKind::Skill, data->Name, static_cast<int>(data->Quality),
           IconPaths::Skill(data->Name));
}

void InteractSkillWindow::ActionEquip() {
  NpcData* npc = person_.Get();
  if (!npc || !Learned()) return;
  SkillManager::ToggleSkill(id_, *npc);
  UpdateUI();
  RefreshList();
}

void InteractSkillWindow::ActionUpgrade() {
  NpcData* npc = person_.Get();
  if (!npc || !Learned()) return;
  // No level check here: id and person go straight to TryUpgradeSkill, and the card is redrawn
  // whatever came of it.
  SkillManager::TryUpgradeSkill(id_, *npc);
  UpdateUI();
  RefreshList();
}

void InteractSkillWindow::ActionForget() {
  const SkillData* data = Data();
  if (!data || !Learned()) return;
  // The answer comes later, when this window may be gone or show another skill, so the lambda
  // holds copies of the id and person and a node reference instead of this.
  const int id = id_;
  const PersonRef person = person_;
  const engine::NodeRef self = Ref();
  MessageHelper::ShowConfirm("你确定要遗忘技能:" + data->ColorName() + "吗？", [id, person, self] {
    NpcData* npc = person.Get();
    if (!npc) return;
    // The person shown forgets and gets the points back, not always the player.
    SkillManager::RemoveSkill(id, *npc);
    // Closed rather than redrawn, since Learned finds no entry now and UpdateUI would leave the
    // old texts standing.
    if (auto* window = dynamic_cast<InteractSkillWindow*>(self.Get())) window->Close();
    RefreshList();
  });
}

}  // namespace tolvarin
