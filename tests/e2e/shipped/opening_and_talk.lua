-- A new game on the shipped content played with clicks, typed text and keys only: the name
-- entry, the opening on the train, arrival at the campus gate, and a talk with a person there.
-- The state is checked after every step.
-- The game starts as a player starts it: 开始游戏 on the title screen, then the portrait in the
-- centre of character creation.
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
step(64)
for _ = 1, 200 do
  if GameMgr.IsGameStarted then break end
  step(1)
end
assert(GameMgr.IsGameStarted, "the game started")
step(10)

-- The name entry comes first and refuses what is not a name.
assert(visible("你的名字"), "the name entry is open")
assert(GameMgr.RtData.SceneName == "", "no scene before the opening")
click("确定")
step(2)
assert(visible("请输入名字！"), "an empty name is refused")
clicknode("Field")
typetext("一二三四五六七八")
click("确定")
step(2)
assert(visible("名字不能超过7个字！"), "eight characters are too many")
clicknode("Field")
key("End")
for _ = 1, 8 do key("Backspace") end
typetext("林<秋>")
key("Return")
key("Return")
step(2)
assert(GameMgr.Player.Name == "林秋", "the name is taken without its markup: " .. GameMgr.Player.Name)
assert(not visible("你的名字"), "the name entry has closed")

-- The opening: lines revealed bit by bit, a click shows the rest, another goes on.
step(4)
assert(visible("九月初"), "the first line is on screen")
assert(not visible("淡青色"), "the line is still being revealed")
clicknode("Band")
step(1)
assert(visible("淡青色"), "a click shows the whole line")
shot("say_line")
local portraitShot = false
local function advance(limit)
  for _ = 1, limit do
    if visible("这是我买的票") then return true end
    clicknode("Band")
    step(2)
    if visible("挪挪窝") and not portraitShot then
      assert(visible("火车小混混"), "the speaker's name is on the line")
      shot("say_line_portrait")
      portraitShot = true
    end
  end
end
assert(advance(40), "the opening reaches its menu")
assert(portraitShot, "a line with a portrait was shown")
assert(visible("（不理他们，继续看窗外）"), "both options are offered")
shot("menu")
click("“这是我买的票，座位号写得清清楚楚。”")
step(2)
assert(DialogMgr.ChartBool("开场讲理"), "the choice set the chart variable")

-- Past the fight to the station, with Enter as well as clicks (the fight runs by itself).
for _ = 1, 600 do
  if GameMgr.RtData.SceneName ~= "" then break end
  key("Return")
  step(1)
  key("Return")
  step(2)
end
step(4)
assert(GameMgr.RtData.SceneName == "校门口", "the opening ends at the campus gate: " .. GameMgr.RtData.SceneName)
assert(not DialogMgr.IsBusy(), "nothing is left running")
assert(visible("保安老周"), "the people of the gate are on screen")

-- A person: the interaction window, then the talk panel and its small talk.
click("保安老周")
step(2)
assert(visible("对话") and visible("查看") and visible("赠送"), "the person's buttons")
assert(not visible("使用"), "no object buttons for a person")
shot("interaction_window")
click("对话")
step(3)
assert(visible("闲聊"), "the talk panel offers small talk")
shot("talk_panel")
click("闲聊")
step(3)
assert(DialogMgr.IsBusy(), "small talk is a line of the say dialog")
assert(visible("保安老周"), "spoken by the guard")
clicknode("Band")
step(2)
clicknode("Band")
step(3)
assert(not DialogMgr.IsBusy(), "the small talk is over")
