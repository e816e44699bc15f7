-- The first of two runs on one data folder: a new game from the title screen, a few changes,
-- a save to 档3 through the settings window, then 退出游戏. load_from_title.lua goes on from here.
assert(visible("版本:0.11"), "the program opens on the title screen")
step(2)
shot("title")
click("开始游戏")
for _ = 1, 400 do
  if visible("选择你的形象") then break end
  step(1)
end
assert(visible("选择你的形象"), "character creation opens for a new game")
step(8)
shot("creation")
click("下一个 ›")
click("下一个 ›")
step(30)
click("确定")
step(4)
assert(GameMgr.IsGameStarted)
assert(GameMgr.RtData.PlayerId == 2, "the portrait in the centre is the player's")
assert(GameMgr.RtData.SceneName ~= "", "the game begins in a place")

MyHelper.AddMoney(1234, false)
GameMgr.RtData.ChuanWenCount = 7

click("设置")
step(4)
assert(visible("每日自动存档"))
shot("settings")
click("保存游戏")
step(2)
assert(visible("无存档"), "the slots are empty before the first save")
click("档3")
step(2)
assert(visible("你确定要存档到[档3]吗？"))
click("确定")
step(2)
assert(GameMgr.HaveSave("档3"))
assert(visible("上次保存:12/23 10:00"), "the summary names the save time")
assert(visible("游玩时长:0小时0分"), "the summary names the play time")
assert(visible("级—0天"), "the summary names level and day")

-- 自动存档 refuses a manual save and writes nothing.
click("自动存档")
step(2)
assert(visible("该栏位为自动存档，无法手动保存！"))
assert(not GameMgr.HaveSave("自动存档"))
shot("slot_list")
click("关闭")
step(2)
click("退出游戏")
