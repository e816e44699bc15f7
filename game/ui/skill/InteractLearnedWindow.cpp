/*
 * Builds the card shared by the action windows for a learned skill and a learned inner art. The
 * constructor makes the labels, the icon and an empty button row; the subclass constructor then
 * fills that row. A later Show stores id and person and calls the subclass's UpdateUI, which
 * writes back through ShowTexts and ShowIcon.
 */
#include "game/ui/skill/InteractLearnedWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/ui/character/ScreenParts.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/skill/SkillTexts.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

constexpr float kWidth = 1200.0f;
constexpr float kHeight = 760.0f;

}  // namespace

InteractLearnedWindow::InteractLearnedWindow(const char* name, float buttonWidth, float spacing)
    : BaseWindow(name), buttonWidth_(buttonWidth) {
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
  row_ = &DialogLook::AddButtonRow(card);
  row_->Spacing = spacing;
}

// Id and person are both stored before UpdateUI, because the subclasses look the entry up by the
// pair.
void InteractLearnedWindow::Show(NpcData& npc, int id) {
  id_ = id;
  person_.Set(npc);
  UpdateUI();
}

engine::ui::Button& InteractLearnedWindow::AddAction(const char* node, const char* text) {
  auto& b = DialogLook::AddButton(*row_, node, text);
  // Four buttons of 220 with gaps of 32 take 976 of the card's 1200.
  b.Width = buttonWidth_;
  return b;
}

// Has to run before the first ShowTexts, which writes the caption through equip_.
void InteractLearnedWindow::AddEquipAction(std::function<void()> action) {
  equip_ = &AddAction("EquipBtn", "装  备");
  equip_->AddListener(std::move(action));
}

void InteractLearnedWindow::ShowTexts(const std::string& name, const std::string& type,
                                      const std::string& info, bool inUse) {
  name_->SetText(name);
  type_->SetText(type);
  info_->SetText(info);
  equip_->SetText(SkillTexts::EquipText(inUse));
}

void InteractLearnedWindow::ShowIcon(IconKind kind, const std::string& name, int quality,
                                     const std::string& path) {
  icon_->Set(kind, name, quality, path);
}

}  // namespace tolvarin
