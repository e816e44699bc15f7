#include "game/ui/skill/InteractGongFaWindow.h"

#include "game/base/MessageHelper.h"
#include "game/characters/NpcData.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/character/ScreenParts.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/icons/IconPaths.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/skill/GongFaWindow.h"
#include "game/ui/skill/InteractSkill.h"
#include "game/ui/skill/SkillTexts.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

constexpr float kWidth = 1200.0f;
constexpr float kHeight = 760.0f;

void RefreshList() {
  if (auto* list = UIMgr::GetWnd<GongFaWindow>(); list && list->isOpen()) list->UpdateUI();
}

}  // namespace

InteractGongFaWindow::InteractGongFaWindow() : BaseWindow(WndName) {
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
  row.Spacing = 40.0f;
  auto add = [&row](const char* name, const char* text) -> engine::ui::Button& {
    auto& b = DialogLook::AddButton(row, name, text);
    b.Width = 240.0f;
    return b;
  };
  add("DetailBtn", "详  情").AddListener([this] {
    if (const GongFaData* data = Data()) {
      const GFSimple* learned = Learned();
      UIMgr::OpenWnd(InteractGongFa::WndName);
      if (auto* view = UIMgr::GetWnd<InteractGongFa>())
        view->UIInit(*data, learned ? learned->Level : 0);
    }
  });
  equip_ = &add("EquipBtn", "装  备");
  equip_->AddListener([this] { ActionEquip(); });
  add("UpgradeBtn", "升  级").AddListener([this] { ActionUpgrade(); });
  AddCloseButton();
}

GFSimple* InteractGongFaWindow::Learned() const {
  NpcData* npc = person_.Get();
  if (!npc) return nullptr;
  for (GFSimple& gf : npc->GongFas) {
    if (gf.Id == gfId_) return &gf;
  }
  return nullptr;
}

const GongFaData* InteractGongFaWindow::Data() const {
  return SkillManager::GetGFById(gfId_);
}

void InteractGongFaWindow::UIInit(int gfId, NpcData& npc) {
  gfId_ = gfId;
  person_.Set(npc);
  UpdateUI();
}

void InteractGongFaWindow::UpdateUI() {
  const GongFaData* data = Data();
  const GFSimple* learned = Learned();
  NpcData* npc = person_.Get();
  if (!data || !learned || !npc) return;
  name_->SetText(data->Name);
  type_->SetText(SkillManager::GetYinYangStr(static_cast<int>(data->Type)));
  info_->SetText(SkillTexts::GongFaLevelLine(*data, learned->Level));
  equip_->SetText(SkillTexts::EquipText(npc->GongFaEquiped == gfId_));
  icon_->Set(IconKind::GongFa, data->Name, static_cast<int>(data->Quality),
             IconPaths::GongFa(data->Name));
}

void InteractGongFaWindow::ActionEquip() {
  NpcData* npc = person_.Get();
  if (!npc || !Learned()) return;
  SkillManager::ToggleGF(gfId_, *npc);
  UpdateUI();
  RefreshList();
}

void InteractGongFaWindow::ActionUpgrade() {
  NpcData* npc = person_.Get();
  GFSimple* learned = Learned();
  const GongFaData* data = Data();
  if (!npc || !learned || !data) return;
  if (learned->Level >= data->GetMaxLevel()) {
    MessageHelper::ShowInfo(data->ColorName() + "已满级！", 1.5f);
  } else {
    SkillManager::UpgradeGF(*learned, *npc);
  }
  UpdateUI();
  RefreshList();
}

}  // namespace tolvarin
