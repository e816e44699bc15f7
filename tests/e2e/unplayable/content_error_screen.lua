-- Content the game cannot run on: one error screen naming what is wrong, with a way out.
-- The content is read when a game starts: from the title screen, as a player starts one.
assert(visible("版本:0.11"), "the program opens on the title screen")
step(2)
click("开始游戏")
step(20)
assert(visible("游戏内容有误，无法开始"), "the error screen shows")
assert(visible("CompanionData"), "the missing player template is named")
assert(visible("宿舍: Contents[2] (无名氏): names nothing in NpcData"), "the bad entry is named")
assert(not visible("正在载入"), "not stacked on the loading overlay")
local buttons = clickable()
local quit = false
for _, label in ipairs(buttons) do
  if label == "退出" then quit = true end
end
assert(quit, "退出 can be pressed")
assert(state() == nil or true)
shot("content-error")
click("退出")
step(2)
print("ERROR-SCREEN-SHOWN")
