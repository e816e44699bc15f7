-- The player's item screens on the shipped content, from the title screen: the backpack and
-- its tabs, using a food, selling by typing, putting a piece on and taking it off, a gift's
-- choice window and a theft. Set up by bindings, then played with clicks, typed text and steps
-- only; the game state is checked after every step. Shots go to the shots folder.
local function shots(name)
  shot(name .. "-1600x900")
  shot(name .. "-1280x720", 1280, 720)
end

local function until_visible(text, limit)
  for _ = 1, limit or 200 do
    if visible(text) then return true end
    step(1)
  end
  return visible(text)
end

local function player_state()
  local s = state()
  assert(s and s ~= "null", "a game is running")
  return s
end

-- A new game, the name, and the opening up to the campus gate.
include("common")
startGame()
assert(until_visible("你的名字"), "the name entry is open")
clicknode("Field")
typetext("林秋")
click("确定")
step(2)
for _ = 1, 400 do
  if GameMgr.RtData.SceneName ~= "" then break end
  if visible("这是我买的票") then click("“这是我买的票，座位号写得清清楚楚。”") end
  key("Return")
  step(1)
  key("Return")
  step(2)
end
step(4)
assert(GameMgr.RtData.SceneName == "校门口", "at the campus gate: " .. GameMgr.RtData.SceneName)
for _ = 1, 100 do
  if not DialogMgr.IsBusy() then break end
  key("Return")
  step(2)
end
assert(not DialogMgr.IsBusy(), "the opening is over")

-- Set-up: goods of every kind, a piece to wear, money at 0.
for _, item in ipairs({"肉包子", "泡面", "玫瑰花", "鲁宾逊漂流记", "食谱：槐花饼"}) do
  InventoryMgr.AddItem(item, item == "泡面" and 5 or 1, false)
end
InventoryMgr.AddEquip(InventoryMgr.GenerateEquip("木剑", 0, ""), false, -1)
MyHelper.AddMoney(-GameMgr.Player.Money, false)
step(2)
local goodBefore = GameMgr.Player.Good

-- The backpack: five tabs in type order, the load line, the cells.
click("物品")
step(2)
for _, tab in ipairs({"全部", "消耗品", "材料", "书籍", "杂项"}) do
  assert(visible(tab), "tab " .. tab)
end
assert(visible("负重:"), "the load line")
assert(visible("肉包子") and visible("泡面") and visible("玫瑰花"), "the cells of tab 全部")
shots("inventory-items")
click("书籍")
step(2)
assert(visible("鲁宾逊漂流记") and not visible("肉包子"), "the book tab shows books only")
shots("inventory-items-books")
click("全部")
step(2)

-- The action window and the detail panel of a food.
click("肉包子")
step(2)
assert(visible("使用") and visible("出售") and visible("查看"), "the item's actions")
assert(not visible("装  备"), "no equip button for an item")
shots("inventory-action-item")
click("查看")
step(2)
assert(visible("回复") , "the detail panel lists the effects")
shots("inventory-view-item")
click("关闭")
step(2)

-- Using the food: the last one closes the action window.
if ItemUse ~= nil then
  click("使用")
  step(2)
  assert(InventoryMgr.GetItemNum("肉包子") == 0, "the food is eaten")
  assert(not visible("使用"), "the action window closed with the last one")
  player_state()
else
  click("关闭")
  step(2)
end

-- Selling 3 by typing into the number box.
click("泡面")
step(2)
click("出售")
step(2)
assert(visible("出售窗口"), "the sell box")
clicknode("Field")
key("End")
key("Backspace")
typetext("3")
step(1)
assert(visible("*3吗？"), "the prompt follows the typed amount")
shots("inventory-sell-box")
click("确定")
step(2)
assert(InventoryMgr.GetItemNum("泡面") == 2, "three were sold")
assert(GameMgr.Player.Money == 3, "3 × 1 money: " .. GameMgr.Player.Money)
assert(player_state():find('"Money":3', 1, true), "the money is in the state")
click("关闭")
step(2)
click("关闭")
step(2)

-- The equipment: put the sword on, then take it off.
click("装备")
step(2)
for _, tab in ipairs({"全部", "武器", "衣服", "鞋", "饰品", "其他"}) do
  assert(visible(tab), "tab " .. tab)
end
click("木剑")
step(2)
assert(visible("装  备"), "a piece nobody wears offers 装  备")
shots("inventory-action-equip")
click("装  备")
step(2)
if visible("选择要装备武器的角色") then
  -- The person picker: the player's entry starts with the name.
  local entry = nil
  for _, label in ipairs(clickable()) do
    if label:sub(1, #"林秋") == "林秋" then entry = label end
  end
  assert(entry, "the player is offered")
  shots("select-wearer")
  click(entry)
  step(2)
end
step(1)
assert(visible("玩家"), "the cell names the player as the wearer")
assert(player_state():find('"EquipNpcId":0', 1, true), "the piece is worn in the state")
shots("inventory-equips")
click("木剑")
step(2)
assert(visible("卸  下") and visible("已装备"), "a worn piece offers 卸  下")
click("查看")
step(2)
assert(visible("评分:") and visible("攻击+"), "the equipment detail panel")
shots("inventory-view-equip")
click("关闭")
step(2)
click("卸  下")
step(2)
assert(not visible("玩家"), "the cell is empty after taking it off")
assert(not player_state():find('"EquipNpcId":0', 1, true), "nobody wears it in the state")
click("关闭")
step(2)

-- A gift: the choice window lists the gifts held.
click("保安老周")
step(2)
click("赠送")
step(2)
local guardFeeling = NpcMgr.GetRtNpc("保安老周").Feeling
assert(visible("选择礼物") and visible("玫瑰花"), "the choice window offers the rose")
shots("select-gift")
clicknode("选择:玫瑰花")
step(2)
assert(not visible("选择礼物"), "choosing closes the choice window")
if guardFeeling >= 0 then
  assert(InventoryMgr.GetItemNum("玫瑰花") == 1, "a refused gift stays in the bag")
else
  assert(InventoryMgr.GetItemNum("玫瑰花") == 0, "the gift was given")
end
player_state()

-- The choice window as the tools ask for it: the empty choice first, then what is held.
chosen = nil
InteractUtility.CreateItemList({"泡面", "肉包子", "鲁宾逊漂流记"}, function(id) chosen = id end,
                               true, false, "请选择铲子")
step(2)
assert(visible("请选择铲子") and visible("⊘"), "titled, with the empty choice")
assert(visible("泡面") and visible("鲁宾逊漂流记"), "the goods held")
shots("select-items")
clicknode("选择:不选择")
step(2)
assert(chosen == -1, "the first cell is the empty choice: " .. tostring(chosen))
assert(InventoryMgr.GetItemNum("泡面") == 2, "the empty choice takes nothing")
player_state()

-- The detail window with a picture.
MessageHelper.ShowDetailMessage("望川大学始建于江湾镇的老码头旁，六十年来书声不绝。", "校史",
                                {"Icons/Scenes/校门口"})
step(2)
assert(visible("校史") and visible("书声不绝"), "the detail window")
shots("detail-window")
click("关闭")
step(2)

-- A theft from the guard: the window, the chance, an attempt.
if not visible("暗取") then
  click("保安老周")
  step(2)
end
click("暗取")
step(2)
assert(visible("暗取:保安老周"), "the steal window names its target")
assert(visible("%"), "each cell shows its chance")
shots("steal-window")
local guard = NpcMgr.GetRtNpc("保安老周")
local before = 0
for _, slot in ipairs(guard.Backpack.ItemSlots) do before = before + slot.Num end
local feeling = guard.Feeling
click("暗取")
step(2)
local after = 0
for _, slot in ipairs(NpcMgr.GetRtNpc("保安老周").Backpack.ItemSlots) do after = after + slot.Num end
assert(after == before - 1 or NpcMgr.GetRtNpc("保安老周").Feeling == feeling - 3,
       "an attempt takes one unit or angers the guard")
assert(GameMgr.Player.Good == goodBefore - 2, "every attempt costs 2 morality")
player_state()
shots("steal-after")
