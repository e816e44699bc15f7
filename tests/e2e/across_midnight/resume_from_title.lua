-- The second run on the data folder play_past_midnight.lua left: the title screen's list shows
-- the auto-save and 档3 with their summaries; 档3 loads by one click and the game is as saved.
assert(visible("版本:0.11"), "the program opens on the title screen")
step(2)
click("读取存档")
step(2)
local shown = table.concat(screen(), "\n")
assert(visible("12级—1天"), "level and day of the saves:\n" .. shown)
assert(visible("上次保存:12/23 23:10"), "the save time, as MM/dd HH:mm:\n" .. shown)
assert(visible("游玩时长:0小时"), "the play time:\n" .. shown)
assert(visible("无存档"), "the slots never saved are empty")
assert(not visible("存档损坏"))
click("档3")
for _ = 1, 400 do
  if GameMgr.IsGameStarted then break end
  step(1)
end
assert(GameMgr.IsGameStarted, "档3 loaded without a question")
step(4)
assert(GameMgr.Player.Level == 12, "level as saved")
assert(WorldMgr.Time.Day == 1, "the day as saved, got " .. WorldMgr.Time.Day .. " " .. WorldMgr.Time.Hour)
assert(GameMgr.RtData.SceneName == "宿舍", "the place as saved, got " .. GameMgr.RtData.SceneName)
assert(GameMgr.RtData.ChuanWenCount == 4)
assert(GameMgr.RtData.PlayerId == 1, "the portrait as chosen")
assert(not visible("选择你的形象"), "a loaded game skips character creation")
local money = GameMgr.Player.Money

-- The auto-save loads from the settings after a question: the game as the midnight left it,
-- before the rumours of the new day were counted.
click("设置")
step(4)
click("读取游戏")
step(2)
click("自动存档")
step(2)
assert(visible("你确定要读取[自动存档]存档吗？请注意保存你当前的进度。"))
click("确定")
step(4)
for _ = 1, 400 do
  if GameMgr.IsGameStarted then break end
  step(1)
end
assert(GameMgr.IsGameStarted)
assert(WorldMgr.Time.Day == 1, "the auto-save is of the new day")
assert(GameMgr.RtData.ChuanWenCount ~= 4, "the auto-save, not 档3")
assert(GameMgr.Player.Money == money, "the money earned before midnight")
