#pragma once

namespace tolvarin {

// Codes of the event bus. Several are kept only so their numbers stay reserved.
enum class EventCode : int {
  EVENT_GAME_START = 1,
  EVENT_MONEY = 5,
  EVENT_TP = 6,
  EVENT_INVENTORY_ITEM = 10,
  EVENT_INVENTORY_EQUIP = 11,
  EVENT_SCENE = 20,
  EVENT_PANEL = 30,
  EVENT_BATTLE = 40,
  EVENT_BATTLE_ACTION = 41,
  EVENT_BATTLE_STATE = 42,
  EVENT_ATTRIBUTE_CHANGE = 43,
  EVENT_BATTLE_DEMAGE = 44,
  EVENT_BATTLE_BUFF = 45,
  EVENT_BATTLE_LOG = 46,
  EVENT_MESSAGE_OPEN_DETAILS = 50,
  EVENT_INFO_HIDE = 60,
  EVENT_TIME_PASS = 100,
  EVENT_TIME_NEW = 101,
};

}  // namespace tolvarin
