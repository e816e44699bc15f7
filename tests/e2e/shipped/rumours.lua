-- Rumours from 包打听 on the shipped content, by clicks: once his own mission is done he tells
-- one a time, ten a day; the eleventh is refused, and the next day there are ten again.
-- Set up through the bindings: his mission marked done and the walk to the gate.

local function waitFor(text, frames)
  for _ = 1, frames or 600 do
    if visible(text) then return true end
    step(1)
  end
  return visible(text)
end

include("common")
assert(visible("版本:0.11"), "the program opens on the title screen")
newGame("林秋")
local rt = GameMgr.RtData
local function talkThrough()
  for _ = 1, 600 do
    if not DialogMgr.IsBusy() then return end
    key("Return")
    step(2)
  end
end
local function ask()
  click("包打听")
  step(3)
  click("对话")
  step(4)
  click("最近有什么传闻吗？")
  step(6)
end
WorldMgr.SwitchScene("校门口", false, false)
step(10)
click("包打听")
step(3)
click("对话")
step(4)
local offered = false
for _, b in ipairs(clickable()) do if b == "最近有什么传闻吗？" then offered = true end end
assert(not offered, "no rumours before his mission is done")
click("关闭")
step(4)

MissionManager.AcceptMission("包打听", false)
MissionManager.CompleteMission("包打听")
step(5)
talkThrough()
assert(rt.ChuanWenCount == 10, "ten a day")
for n = 1, 10 do
  ask()
  assert(DialogMgr.IsBusy(), "rumour " .. n .. " is told")
  assert(visible("『"), "a rumour names someone")
  talkThrough()
  assert(rt.ChuanWenCount == 10 - n, "one rumour counted: " .. rt.ChuanWenCount)
end
ask()
assert(waitFor("现在没有什么传闻", 120), "the eleventh is refused")
talkThrough()
assert(rt.ChuanWenCount == 0)
WorldMgr.AddHour(24, false)
step(4)
assert(rt.ChuanWenCount == 10, "ten again the next day")
print("rumours: ten told, the eleventh refused")
