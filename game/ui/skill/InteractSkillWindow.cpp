#include "game/ui/skill/InteractSkillWindow.h"

#include "game/base/MessageHelper.h"
#include "game/characters/NpcData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/character/ScreenParts.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/icons/IconPaths.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/skill/InteractSkill.h"
#include "game/ui/skill/SkillTexts.h"
#include "game/ui/skill/SkillWindow.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

constexpr float kWidth = 1200.0f;
constexpr float kHeight = 760.0f;

void RefreshList() {
  if (auto* list = UIMgr::GetWnd<SkillWindow>(); list && list->isOpen()) list->UpdateUI();
}

}  // namespace

InteractSkillWindow::InteractSkillWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  auto& icon = card.Add<IconView>("Icon");
  ScreenParts::Place(icon, 80.0f, 90.0f, 220.0f, 220.0f);
  icon_ = &icon;
  name_ = &ScreenParts::AddLabel(card, "Name", 340.0f, 80.0f, 760.0f, 80.0f, Theme::TitleSize);
  name_->Wrap = false;
  type_ = &ScreenParts::AddLabel(card, "Type", 340.0f, 170.0f, 760.0f, 56.0f);
  type_->TextColor = Theme::Vermilion();
  info_ = &ScreenParts::AddLabel(card, "Info", 340.0f, 240.0f, 760.0f, 140.0f);
  info_->Vertical = engine::ui::VAlign::Top;

  auto& row = DialogLook::AddButtonRow(card);
  row.Spacing = 32.0f;
  auto add = [&row](const char* name, const char* text) -> engine::ui::Button& {
    auto& b = DialogLook::AddButton(row, name, text);
    b.Width = 220.0f;
    return b;
  };
  add("DetailBtn", "详  情").AddListener([this] {
    if (const SkillData* data = Data()) {
      const SkillSimple* learned = Learned();
      UIMgr::OpenWnd(InteractSkill::WndName);
      if (auto* view = UIMgr::GetWnd<InteractSkill>())
        view->UIInit(*data, learned ? learned->Level : 0);
    }
  });
  equip_ = &add("EquipBtn", "装  备");
  equip_->AddListener([this] { ActionEquip(); });
  add("UpgradeBtn", "升  级").AddListener([this] { ActionUpgrade(); });
  add("ForgetBtn", "遗  忘").AddListener([this] { ActionForget(); });
  AddCloseButton();
}

SkillSimple* InteractSkillWindow::Learned() const {
  NpcData* npc = person_.Get();
  if (!npc) return nullptr;
  for (SkillSimple& s : npc->Skills) {
    if (s.Id == skillId_) return &s;
  }
  return nullptr;
}

const SkillData* InteractSkillWindow::Data() const {
  return SkillManager::GetSkillById(skillId_);
}

void InteractSkillWindow::UIInit(int skillId, NpcData& npc) {
  skillId_ = skillId;
  person_.Set(npc);
  UpdateUI();
}

void InteractSkillWindow::UpdateUI() {
  const SkillData* data = Data();
  const SkillSimple* learned = Learned();
  NpcData* npc = person_.Get();
  if (!data || !learned || !npc) return;
  name_->SetText(data->ColorName());
  type_->SetText(data->GetTypeName());
  info_->SetText(SkillTexts::SkillLevelLine(*data, learned->Level));
  bool onBar = false;
  for (int id : npc->SkillEquiped)
    onBar = onBar || id == skillId_;
  equip_->SetText(SkillTexts::EquipText(onBar));
  icon_->Set(IconKind::Skill, data->Name, static_cast<int>(data->Quality),
             IconPaths::Skill(data->Name));
}

void InteractSkillWindow::ActionEquip() {
  NpcData* npc = person_.Get();
  if (!npc || !Learned()) return;
  SkillManager::ToggleSkill(skillId_, *npc);
  UpdateUI();
  RefreshList();
}

void InteractSkillWindow::ActionUpgrade() {
  NpcData* npc = person_.Get();
  if (!npc || !Learned()) return;
  SkillManager::TryUpgradeSkill(skillId_, *npc);
  UpdateUI();
  RefreshList();
}

void InteractSkillWindow::ActionForget() {
  const SkillData* data = Data();
  if (!data || !Learned()) return;
  const int id = skillId_;
  const PersonRef person = person_;
  const engine::NodeRef self = Ref();
  MessageHelper::ShowConfirm("你确定要遗忘技能:" + data->ColorName() + "吗？", [id, person, self] {
    NpcData* npc = person.Get();
    if (!npc) return;
    // The person shown forgets and gets the points back, not always the player.
    SkillManager::RemoveSkill(id, *npc);
    if (auto* window = dynamic_cast<InteractSkillWindow*>(self.Get())) window->Close();
    RefreshList();
  });
}

}  // namespace tolvarin
