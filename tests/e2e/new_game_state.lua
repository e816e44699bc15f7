-- A new game starts from the content, and its state reads back as the save text.
-- The game starts as a player starts it: 开始游戏 on the title screen, then the portrait in the
-- centre of character creation.
local function start_game()
  assert(visible("版本:0.11"), "the program opens on the title screen")
  step(2)
  click("开始游戏")
  for _ = 1, 400 do
    if visible("选择你的形象") then break end
    step(1)
  end
  assert(visible("选择你的形象"), "character creation opens for a new game")
  step(2)
  click("确定")
  step(2)
end

assert(state() == nil, "no game runs before the start")
start_game()
step(64)
local text = state()
assert(text ~= nil, "the game has started after one second")
assert(GameMgr.IsGameStarted)

local player = GameMgr.Player
assert(player.Money == 3000, "a new game gives 3000 money, got " .. tostring(player.Money))
assert(player.SkillPoint == 500)
assert(WorldMgr.Time.Day == 0 and WorldMgr.Time.Hour == 18)
assert(GameMgr.RtData.ChuanWenCount == 10)
assert(GameMgr.RtData.EggCount == 1)
assert(InventoryMgr.GetItemNum("美好的祝福") == 1)
assert(string.find(text, '"Money"'), "the state holds the player's record")

-- Writes through a live reference go through the record's setters.
player.Money = -5
assert(player.Money == 0, "money never falls below 0")
MyHelper.AddMoney(250, false)
assert(GameMgr.Player.Money == 250)

-- The widget functions answer even before any window exists, and a click on nothing names
-- what could be clicked instead.
assert(type(screen()) == "table")
assert(type(clickable()) == "table")
local ok, err = pcall(click, "不存在的按钮")
assert(not ok and string.find(err, "不存在的按钮", 1, true), "a missed click says what it missed")

-- Waits and steps the runner cannot take are refused, not run or wrapped around.
for _, bad in ipairs({-1, 0 / 0, math.huge, 1e12}) do
  assert(not pcall(wait, bad), "wait(" .. tostring(bad) .. ") is refused")
end
assert(not pcall(step, -1), "a negative step is refused")

-- A screenshot is drawn without a display; its name never becomes a path.
shot("new_game")
assert(not pcall(shot, "../outside"))
