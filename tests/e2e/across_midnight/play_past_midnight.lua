-- The first of two runs on one data folder: a new game from the title screen with the second
-- portrait, some play, a midnight (the daily auto-save), a save to 档3 through the settings,
-- then 退出游戏. resume_from_title.lua goes on from here.
assert(visible("版本:0.11"), "the program opens on the title screen")
step(2)
click("开始游戏")
for _ = 1, 400 do
  if visible("选择你的形象") then break end
  step(1)
end
assert(visible("选择你的形象"), "character creation opens for a new game")
step(8)
-- The carousel by the arrow keys: right twice, left once.
key("Right")
key("Right")
key("Left")
step(30)
click("确定")
step(4)
assert(GameMgr.IsGameStarted)
assert(GameMgr.RtData.PlayerId == 1, "the portrait in the centre is the player's")

-- Some play: a walk to the dormitory, money, a level.
WorldMgr.SwitchScene("宿舍", false, false)
step(4)
MyHelper.AddMoney(500, false)
GameMgr.Player.Level = 12
local money = GameMgr.Player.Money
assert(not GameMgr.HaveSave("自动存档"), "no auto-save before the first midnight")

-- Past midnight: the daily auto-save is written into its slot.
setclock("2026/12/23 23:10:00")
WorldMgr.AddHour(8)
step(4)
assert(WorldMgr.Time.Day == 1, "a new day, got " .. tostring(WorldMgr.Time.Day))
assert(GameMgr.HaveSave("自动存档"), "the auto-save after midnight")
-- The new day's count of rumours heard, after the daily refresh reset it.
GameMgr.RtData.ChuanWenCount = 4

click("设置")
step(4)
click("保存游戏")
step(2)
assert(visible("上次保存:12/23 23:10"), "the auto-save's summary names its time")
click("档3")
step(2)
assert(visible("你确定要存档到[档3]吗？"))
click("确定")
step(2)
assert(GameMgr.HaveSave("档3"))
assert(visible("12级—1天"), "the summary names level and day")
assert(visible("游玩时长:0小时"), "the summary names the play time")
click("关闭")
step(2)

-- Something after the save that the next run must not find.
MyHelper.AddMoney(77, false)
assert(GameMgr.Player.Money == money + 77)
click("退出游戏")
