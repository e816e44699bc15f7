/*
 * Translates between panel ids and window names through one constant table that both lookups scan
 * from the front, so a pair added there serves both directions at once. Neither lookup throws: an
 * id without a row gives an empty view, and a name without a row gives no value.
 */
#include "game/ui/UIPanelEnum.h"

#include <array>
#include <utility>

namespace tolvarin {
namespace {

using P = UIPanelEnum;
// The size is written out and has to grow with each new pair: too many rows do not compile, while
// too few would leave value-initialized ones, that is id 0 with an empty name.
constexpr std::array<std::pair<UIPanelEnum, std::string_view>, 36> kNames{{
    {P::ConfirmWindow, "ConfirmWindow"},
    {P::AlertWindow, "AlertWindow"},
    {P::LogWindow, "LogWindow"},
    {P::UIMain, "UIMain"},
    {P::CharacterWindow, "CharacterWindow"},
    {P::InventoryWindow, "InventoryWindow"},
    {P::SkillWindow, "SkillWindow"},
    {P::MapWindow, "MapWindow"},
    {P::ScheduleWindow, "ScheduleWindow"},
    {P::CharacterGroupWindow, "CharacterGroupWindow"},
    {P::MessageWindow, "MessageWindow"},
    {P::InteractWindow, "InteractWindow"},
    {P::TalkPanel, "TalkPanel"},
    {P::GongFaWindow, "GongFaWindow"},
    {P::MissionWindow, "MissionWindow"},
    {P::BattleWindow, "BattleWindow"},
    {P::TradeWindow, "TradeWindow"},
    {P::StealWindow, "StealWindow"},
    {P::CookWindow, "CookWindow"},
    {P::MedicineWindow, "MedicineWindow"},
    {P::MakeWindow, "MakeWindow"},
    {P::FishWindow, "FishWindow"},
    {P::GatherWindow, "GatherWindow"},
    {P::CasinoWindow, "CasinoWindow"},
    {P::ViewItem, "ViewItem"},
    {P::ViewEquip, "ViewEquip"},
    {P::ViewSkill, "ViewSkill"},
    {P::ViewGongFa, "ViewGongFa"},
    {P::ViewNpc, "ViewNpc"},
    {P::DetailWindow, "DetailWindow"},
    {P::InventoryEquipWindow, "InventoryEquipWindow"},
    {P::ComputerWindow, "ComputerWindow"},
    {P::MyProcess, "MyProcess"},
    {P::SelectWindow, "SelectWindow"},
    {P::SelectNpcWindow, "SelectNpcWindow"},
    {P::StartChooseWindow, "StartChooseWindow"},
}};

}  // namespace

std::string_view PanelName(UIPanelEnum panel) {
  for (const auto& [id, name] : kNames) {
    if (id == panel) return name;
  }
  // Reached for the gaps in the numbering: an id cast from 21, for instance, matches no row.
  return {};
}

std::optional<UIPanelEnum> PanelFromName(std::string_view name) {
  for (const auto& [id, text] : kNames) {
    if (text == name) return id;
  }
  return std::nullopt;
}

}  // namespace tolvarin
