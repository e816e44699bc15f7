-- The first run: a new game from the title screen places a gathering card on the idle board and
-- saves to 档3; idle_collect.lua goes on from that folder with the wall clock moved on.
local function start_game()
  assert(visible("版本:0.11"), "the program opens on the title screen")
  step(2)
  click("开始游戏")
  for _ = 1, 400 do
    if visible("选择你的形象") then break end
    step(1)
  end
  step(2)
  click("确定")
  step(2)
end

start_game()
step(64)
for _ = 1, 200 do
  if GameMgr.IsGameStarted then break end
  step(1)
end
assert(GameMgr.IsGameStarted, "the game started")
step(10)
if visible("你的名字") then
  clicknode("Field")
  typetext("林秋")
  key("Return")
  key("Return")
  for _ = 1, 600 do
    if GameMgr.RtData.SceneName ~= "" and not DialogMgr.IsBusy() then break end
    if visible("（不理他们，继续看窗外）") then click("（不理他们，继续看窗外）") else key("Return") end
    step(1)
  end
  step(4)
end

local function closeall()
  for _ = 1, 6 do key("Escape") step(2) end
end

-- Only this card in the bag, so the choice window lists it alone (fights may have dropped others).
local function onlyCard(keep)
  local items = GameMgr.InData.Items
  for i = 1, #items do
    local it = items[i]
    if it.SubType == 10 and it.Name ~= keep then
      local n = InventoryMgr.GetItemNum(it.Name)
      if n > 0 then InventoryMgr.AddItem(it.Name, -n, false) end
    end
  end
end
InventoryMgr.AddItem("采集卡:雪山", 1, false)
onlyCard("采集卡:雪山")
WorldMgr.SwitchScene("国术课教室", false, false)
step(20)
useobject("斑驳的黑板")
step(10)
click("添加挂机卡")
step(6)
click("选择")
step(6)
assert(GuaJiBoard.Count() == 1, "the card is placed")
assert(visible("02:00:00"), "two hours to go")
assert(not visible("领取"), "not due yet")
closeall()

click("设置")
step(4)
click("保存游戏")
step(2)
click("档3")
step(2)
assert(visible("你确定要存档到[档3]吗？"))
click("确定")
step(2)
assert(GameMgr.HaveSave("档3"))
