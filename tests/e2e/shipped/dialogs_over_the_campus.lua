-- The main screen with a confirmation on top and five transient lines: the question waits for
-- an answer, a second one waits its turn, and the lines leave on their own.
-- The game starts as a player starts it: 开始游戏 on the title screen, then the portrait in the
-- centre of character creation.
include("common")
startGame()
WorldMgr.SwitchScene("302宿舍", false, false)
step(2)

local answered = {}
MessageHelper.ShowConfirm("今晚要早点睡吗？明天一早还有国术课。",
                          function() answered[#answered + 1] = "睡" end, "作息")
MessageHelper.ShowConfirm("要先去食堂吃点夜宵吗？", function() answered[#answered + 1] = "吃" end)
local lines = {"金钱增加了200", "体力增加了10", "张大壮的好感增加了1", "获得了能量饮料-小",
               "任务:新生报到已接受！"}
for _, line in ipairs(lines) do MessageHelper.ShowInfo(line) end
step(30)
for _, line in ipairs(lines) do assert(visible(line), "the line shows: " .. line) end
assert(visible("今晚要早点睡吗？明天一早还有国术课。") and visible("作息"))
assert(not visible("要先去食堂吃点夜宵吗？"), "the second question waits its turn")
shot("dialogs-1600x900")

click("确定")
step(3)
assert(#answered == 1 and answered[1] == "睡", "one click answers one question")
assert(visible("要先去食堂吃点夜宵吗？") and visible("确认窗口"), "the next question with its own title")
click("确定")
step(3)
assert(#answered == 2 and answered[2] == "吃")
assert(not visible("确认窗口"), "no question is left")

-- The longest of the five lines lasts 1.5 s + 0.4 s, plus its grow and shrink.
step(240)
for _, line in ipairs(lines) do assert(not visible(line), "the line has gone: " .. line) end
