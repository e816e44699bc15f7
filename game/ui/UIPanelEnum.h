#pragma once

#include <optional>
#include <string_view>

namespace tolvarin {

// The windows opened by id. The name of an id is the window's key and its template name.
// The values have gaps on purpose: they are stored in content and scripts.
enum class UIPanelEnum {
  ConfirmWindow = 0,
  AlertWindow = 1,
  LogWindow = 2,
  UIMain = 3,
  CharacterWindow = 4,
  InventoryWindow = 5,
  SkillWindow = 6,
  MapWindow = 7,
  ScheduleWindow = 8,
  CharacterGroupWindow = 9,
  MessageWindow = 10,
  InteractWindow = 11,
  TalkPanel = 12,
  GongFaWindow = 13,
  MissionWindow = 14,
  BattleWindow = 15,
  TradeWindow = 16,
  StealWindow = 17,
  CookWindow = 18,
  MedicineWindow = 19,
  MakeWindow = 20,
  FishWindow = 25,
  GatherWindow = 26,
  CasinoWindow = 27,
  ViewItem = 30,
  ViewEquip = 31,
  ViewSkill = 32,
  ViewGongFa = 33,
  ViewNpc = 34,
  DetailWindow = 40,
  InventoryEquipWindow = 41,
  ComputerWindow = 42,
  MyProcess = 50,
  SelectWindow = 51,
  SelectNpcWindow = 52,
  StartChooseWindow = 60,
};

// The window name of an id; empty for a value that names no window.
std::string_view PanelName(UIPanelEnum panel);
// The id of a window name, if it has one.
std::optional<UIPanelEnum> PanelFromName(std::string_view name);

}  // namespace tolvarin
