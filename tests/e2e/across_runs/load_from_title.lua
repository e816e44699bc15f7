-- The second run on the data folder save_to_slot3.lua left: 档3 is loaded from the title
-- screen's list by one click and the game is as it was saved.
assert(visible("版本:0.11"), "the program opens on the title screen")
step(2)
assert(GameMgr.Instance == nil or not GameMgr.IsGameStarted, "no game runs on the title")
click("读取存档")
step(2)
assert(visible("上次保存:12/23 10:00"), "档3 shows its save time")
assert(visible("级—0天"), "档3 shows level and day")
assert(visible("无存档"), "the other slots are empty")
assert(not visible("存档损坏"))
click("档3")
for _ = 1, 400 do
  if GameMgr.IsGameStarted then break end
  step(1)
end
assert(GameMgr.IsGameStarted, "档3 loaded without a question")
assert(GameMgr.Player.Money == 4234, "money as saved, got " .. tostring(GameMgr.Player.Money))
assert(GameMgr.RtData.ChuanWenCount == 7)
assert(GameMgr.RtData.PlayerId == 2, "the portrait as chosen")
assert(GameMgr.RtData.SceneName ~= "")
assert(not visible("选择你的形象"), "a loaded game skips character creation")
