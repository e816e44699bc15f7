-- Thirty hours pass without sleeping: two midnights, two new-day refreshes, the auto-save.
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

start_game()
step(64)
assert(GameMgr.IsGameStarted)
WorldMgr.SwitchScene("校园", false, false)

local rt = GameMgr.RtData
rt.ChuanWenCount = 3
rt.EggCount = 0
GameMgr.Player.Tp = 50
assert(not GameMgr.HaveSave("自动存档"))

WorldMgr.AddHour(30)
assert(WorldMgr.Time.Day == 2 and WorldMgr.Time.Hour == 0, "day 0 18时 + 30 h is day 2 0时")
assert(rt.ChuanWenCount == 10, "rumours back to 10")
assert(rt.EggCount == 1, "one egg a day")
assert(GameMgr.Player.Tp == 90, "20 stamina for each of the two mornings, got " .. GameMgr.Player.Tp)
assert(string.find(state(), '"Time":{"Day":2,"Hour":0}', 1, true), "the state holds the clock")

assert(GameMgr.HaveSave("自动存档"), "the new day saved the game")
assert(GameMgr.LoadGame("自动存档"))
step(65)
assert(GameMgr.IsGameStarted)
assert(WorldMgr.Time.Day == 2 and WorldMgr.Time.Hour == 0)
assert(GameMgr.Player.Tp == 90)
assert(GameMgr.RtData.SceneName == "校园")
