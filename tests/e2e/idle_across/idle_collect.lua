-- The second run on the folder idle_place.lua left: 档3 loaded from the title screen, the wall
-- clock two hours on (the card ran while the game was closed), the card collected.
assert(visible("版本:0.11"), "the program opens on the title screen")
step(2)
click("读取存档")
step(2)
click("档3")
for _ = 1, 400 do
  if GameMgr.IsGameStarted then break end
  step(1)
end
assert(GameMgr.IsGameStarted, "档3 loaded")
assert(GuaJiBoard.Count() == 1, "the placed card was saved")

advanceclock(3600)
WorldMgr.SwitchScene("国术课教室", false, false)
step(20)
useobject("斑驳的黑板")
step(10)
assert(visible("01:00:00"), "an hour later one hour is left")
assert(not visible("领取"))
for _ = 1, 6 do key("Escape") step(2) end

advanceclock(3600)
useobject("斑驳的黑板")
step(10)
assert(visible("00:00:00"), "due after its two hours of wall clock")
click("领取")
step(6)
assert(visible("挂机奖励："), "the harvest is shown")
assert(GuaJiBoard.Count() == 0, "and the card left the board")
assert(InventoryMgr.GetItemNum("野菜") >= 10, "the harvest is in the bag")
