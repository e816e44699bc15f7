/*
 * Holds the player's command bar: fixed commands, then rows of skills and items that are rebuilt
 * for the unit whose turn it is. Buttons and number keys end in the same listeners, which pass the
 * command to the battle engine; the engine decides whether it is accepted. A cover lies over the
 * bar whenever no manual command is possible, and lifting it goes together with rebuilding the
 * rows. The numbered list must match the live buttons, so both are renewed in one place.
 */
#include "game/ui/battle/UIBattleFunction.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "game/base/ColorBuffer.h"
#include "game/battle/BattleData.h"
#include "game/characters/PeopleState.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/session/GameMgr.h"
#include "game/session/SystemData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillManager.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

constexpr float kRowHeight = 84.0f;
constexpr float kButtonWidth = 220.0f;

engine::ui::HorizontalLayout& AddRow(engine::ui::Widget& parent, const char* name, float top) {
  auto& row = parent.Add<engine::ui::HorizontalLayout>(name);
  row.AnchorMinX = 0.0f;
  row.AnchorMaxX = 1.0f;
  row.AnchorMinY = row.AnchorMaxY = 1.0f;
  row.PivotY = 1.0f;
  // The row hangs from the bar's top edge, so a distance downwards is a negative Y.
  row.Y = -top;
  row.Width = -40.0f;
  row.Height = kRowHeight;
  row.Spacing = 16.0f;
  row.ChildAlignment = engine::ui::Align::MiddleLeft;
  return row;
}

engine::ui::Label& AddCaption(engine::ui::Widget& row, const char* name, const char* text) {
  auto& label = row.Add<engine::ui::Label>(name, text);
  label.Width = 110.0f;
  label.Height = kRowHeight;
  label.FontSize = Theme::BodySize;
  label.Wrap = false;
  label.ScalesBox = false;  // in a row of buttons: it grows inside its own box
  label.BestFit = true;
  label.MaxFontSize = static_cast<int>(Theme::BodySize);
  label.Vertical = engine::ui::VAlign::Middle;
  label.TextColor = Theme::Ink();
  return label;
}

BattleData* Engine() {
  return BattleData::Instance;
}

}  // namespace

UIBattleFunction::UIBattleFunction() : Widget("UIBattleFunction") {
  auto& back = Add<engine::ui::Panel>("Back");
  back.AnchorMinX = back.AnchorMinY = 0.0f;
  back.AnchorMaxX = back.AnchorMaxY = 1.0f;
  back.Fill = Theme::WithAlpha(Theme::Paper(), 0.96f);
  // The rows start 16, 112 and 208 below the top. With a height of 84 the last one ends at 292,
  // inside the 330 the battle window gives the bar.
  commandRow_ = &AddRow(*this, "Commands", 16.0f);
  skillTrans = &AddRow(*this, "Skills", 16.0f + kRowHeight + 12.0f);
  itemTrans = &AddRow(*this, "Items", 16.0f + 2 * (kRowHeight + 12.0f));

  // Attack has to be the first numbered command: UpdateUI keeps only the first entry of the list
  // and counts on from 2. The -1 of the other three leaves them without a key.
  AddCommand(*commandRow_, "Attack", AttackText, 0).AddListener([this] { Action(atStr); });
  AddCommand(*commandRow_, "Wait", WaitText, -1).AddListener([this] { Action("Wait"); });
  esBtn = &AddCommand(*commandRow_, "Escape", EscapeText, -1);
  esBtn->AddListener([this] { Action(esStr); });
  quitBtn_ = &AddCommand(*commandRow_, "Quit", QuitText, -1);
  quitBtn_->AddListener([this] { Action("Quit"); });
  auto& hint = commandRow_->Add<engine::ui::Label>("KeyHint", "数字键选择指令");
  hint.Width = 300.0f;
  hint.Height = kRowHeight;
  hint.FontSize = Theme::CaptionSize;
  hint.Wrap = false;
  hint.ScalesBox = false;
  hint.BestFit = true;
  hint.MaxFontSize = static_cast<int>(Theme::CaptionSize);
  hint.Vertical = engine::ui::VAlign::Middle;
  hint.TextColor = Theme::WithAlpha(Theme::Ink(), 0.6f);

  AddCaption(*skillTrans, "SkillCaption", "技能");
  AddCaption(*itemTrans, "ItemCaption", "物品");

  // Added after the rows so that it lies over them, and before the switch, which must stay within
  // reach.
  auto& mask = Add<engine::ui::Panel>("Mask");
  mask.AnchorMinX = mask.AnchorMinY = 0.0f;
  mask.AnchorMaxX = mask.AnchorMaxY = 1.0f;
  mask.Fill = engine::Color{0.12f, 0.1f, 0.09f, 0.55f};
  mask.Shadow = false;
  auto& maskText = mask.Add<engine::ui::Label>("MaskText", MaskText);
  maskText.AnchorMinX = maskText.AnchorMinY = 0.0f;
  maskText.AnchorMaxX = maskText.AnchorMaxY = 1.0f;
  maskText.FontSize = Theme::TitleSize;
  maskText.Horizontal = engine::ui::HAlign::Center;
  maskText.Vertical = engine::ui::VAlign::Middle;
  maskText.TextColor = engine::Color{1, 1, 1, 0.9f};
  Mask = &mask;
  auto& toggle = Add<engine::ui::Toggle>("Auto", AutoText, true);
  // Above the cover: automatic battle can be switched off while it runs.
  toggle.AnchorMinX = toggle.AnchorMaxX = 1.0f;
  toggle.AnchorMinY = toggle.AnchorMaxY = 1.0f;
  toggle.PivotX = toggle.PivotY = 1.0f;
  toggle.X = -20.0f;
  toggle.Y = -16.0f;
  toggle.Width = 300.0f;
  toggle.Height = kRowHeight;
  // Runs when the player flips the switch. The setting changes in memory first, so a failed store
  // is only logged and the choice still holds for this session. The engine is told last, and only
  // if there is a battle.
  toggle.AddChangeListener([](bool on) {
    if (GameMgr::Instance) {
      GameMgr::sysData().IsAutoBattle = on;
      // The switch belongs to the player: kept at once, whatever save is played.
      if (auto status = SystemData::SaveSystem(); !status)
        engine::Log::Debug("UIBattleFunction: the settings were not stored: " + status.Error());
    }
    if (BattleData* bd = Engine()) bd->SetAutoBattle(on);
  });
  autoToggle_ = &toggle;
}

engine::ui::Button& UIBattleFunction::AddCommand(engine::ui::HorizontalLayout& row,
                                                 const std::string& name, const std::string& text,
                                                 int number) {
  auto& button = row.Add<engine::ui::Button>(name, text);
  button.Width = kButtonWidth;
  button.Height = kRowHeight;
  // Only the sign of number matters: the key itself comes from nextNumber_, in order of creation.
  // With two skills and one item, attack is 1, the skills 2 and 3, the item 4. Commands past the
  // ninth still join the list but get no badge, as no single digit reaches them.
  if (number >= 0) {
    const int key = nextNumber_++;
    numbered_.push_back(&button);
    if (key <= 9) {
      auto& badge = button.Add<engine::ui::Label>("Key", std::to_string(key));
      badge.AnchorMinX = badge.AnchorMaxX = 0.0f;
      badge.AnchorMinY = badge.AnchorMaxY = 1.0f;
      badge.PivotX = 0.0f;
      badge.PivotY = 1.0f;
      badge.X = 8.0f;
      badge.Y = -4.0f;
      badge.Width = 30.0f;
      badge.Height = 30.0f;
      badge.FontSize = 20.0f;
      badge.Wrap = false;
      badge.TextColor = Theme::Vermilion();
    }
  }
  return button;
}

// Rebuilds the skill and item rows and the numbering. The old buttons go even when there is no
// battle or no valid unit, which leaves both rows with just their captions.
void UIBattleFunction::UpdateUI(bool isFirst) {
  BattleData* bd = Engine();
  // Set without notifying: the listener would otherwise store the settings and call the engine on
  // every rebuild.
  autoToggle_->SetIsOnWithoutNotify(bd ? bd->IsAutoBattle() : true);
  quitBtn_->SetActive(bd && bd->BattleType == BattleTypeEnum::STORY);
  // The escape button stays in a story battle: pressing it says that there is no escape.
  // The attack keeps number 1; skills and items are numbered anew.
  numbered_.resize(1);
  // The old skill and item entries have just been dropped from the list, so PressNumber cannot
  // reach a button destroyed below.
  nextNumber_ = 2;
  for (engine::ui::HorizontalLayout* row : {skillTrans, itemTrans}) {
    // Later: the button being pressed may be one of these.
    for (std::size_t i = row->ChildCount(); i-- > 1;) {
      // Index 0 is the row's caption and stays. With four children the loop removes 3, 2 and 1.
      engine::Node* child = row->ChildAt(i);
      // Destruction comes later, so the old button is hidden now; it would otherwise show beside
      // the new ones.
      child->SetActive(false);
      child->Destroy();
    }
  }
  if (!bd) return;
  // The first fill takes unit 0 whatever NowUnit says. Either index is checked against the list
  // before use.
  const int id = isFirst ? 0 : bd->NowUnit;
  if (id < 0 || id >= static_cast<int>(bd->Units.size())) return;
  const BattleUnit& u = bd->Units[static_cast<std::size_t>(id)];
  for (const SkillSimple& s : u.Unit.GetEquipedSkillList()) {
    const SkillData* skill = SkillManager::GetSkillById(s.Id);
    if (!skill) continue;
    auto& button = AddCommand(*skillTrans, "Skill:" + skill->Name, skill->Name, 0);
    button.GetLabel()->TextColor = ColorBuffer::GetQualityColor(skill->Quality);
    // The id is copied for the listener, which outlives the loop and its reference s.
    const int skillId = s.Id;
    button.AddListener([this, skillId] { ActionSkill(skillId); });
  }
  // Items come from the player's own backpack, whichever unit is acting. Without a party the item
  // row stays empty.
  PeopleState* people = PeopleState::TryCurrent();
  if (!people || !people->Party || people->Party->empty()) return;
  std::set<int> shown;
  for (const ItemSlot& slot : people->Player().Backpack.ItemSlots) {
    const ItemBase* item = InventoryMgr::GetItem(slot.Id);
    // The insert stands last, so only usable items are remembered. It fails for an id already
    // seen, so an item spread over two slots gets one button, with the count asked from
    // InventoryMgr.
    if (!item || !item->CanBattleUse || !shown.insert(slot.Id).second) continue;
    const std::string text = item->Name + "*" + std::to_string(InventoryMgr::GetItemNum(slot.Id));
    auto& button = AddCommand(*itemTrans, "Item:" + item->Name, text, 0);
    button.Width = 260.0f;
    button.GetLabel()->TextColor = ColorBuffer::GetQualityColor(item->Quality);
    const int itemId = slot.Id;
    button.AddListener([this, itemId] { ActionItem(itemId); });
  }
}

void UIBattleFunction::OnBattleStateChange() {
  BattleData* bd = Engine();
  // A manual command needs a battle in play, automatic battle off, a valid acting unit of the
  // player's side and no picker waiting for targets. The range check must stand before GetNowUnit,
  // as && stops at the first false part.
  const bool manual = bd && bd->battleState() == BattleState::PLAY && !bd->IsAutoBattle() &&
                      bd->NowUnit >= 0 && bd->NowUnit < static_cast<int>(bd->Units.size()) &&
                      bd->GetNowUnit().Kind == 0 && !bd->Picker();
  // The rows are rebuilt only when they are about to be used; otherwise the previous unit's
  // buttons remain under the cover.
  if (manual) UpdateUI(false);
  Mask->SetActive(!manual);
}

bool UIBattleFunction::Action(const std::string& text) {
  BattleData* bd = Engine();
  return bd && bd->Action(text);
}

bool UIBattleFunction::ActionSkill(int id) {
  BattleData* bd = Engine();
  return bd && bd->ActionSkill(id);
}

bool UIBattleFunction::ActionItem(int id) {
  BattleData* bd = Engine();
  // The engine takes the item only when the command goes out.
  if (!bd || !bd->ActionItem(id)) return false;
  // Runs inside the pressed item button's own listener and replaces that button, which works
  // because UpdateUI puts off the destruction.
  UpdateUI(false);
  return true;
}

// Numbers count from 1, so key 3 presses entry 2 of the list. True means that a button was
// pressed, even if the engine then refuses the command.
bool UIBattleFunction::PressNumber(int number) {
  if (number < 1 || number > static_cast<int>(numbered_.size())) return false;
  // The cover only stands in the pointer's way; keys do not pass through it, so it has to be asked
  // here.
  if (MaskShown()) return false;
  engine::ui::Button* button = numbered_[static_cast<std::size_t>(number - 1)];
  if (!button->ActiveInHierarchy() || !button->Interactable) return false;
  button->Invoke();
  return true;
}

bool UIBattleFunction::MaskShown() const {
  return Mask->ActiveSelf();
}

// The texts are in key order, attack first, and include commands past the ninth, which have no
// key.
std::vector<std::string> UIBattleFunction::NumberedCommands() const {
  std::vector<std::string> texts;
  for (const engine::ui::Button* b : numbered_)
    texts.push_back(b->Text());
  return texts;
}

}  // namespace tolvarin
