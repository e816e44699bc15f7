-- A new game on the shipped content played with clicks, typed text and keys only: the name
-- entry, the opening on the train, arrival at the campus gate, and a talk with a person there.
-- The state is checked after every step.
-- The game starts as a player starts it: 开始游戏 on the title screen, then the portrait in the
-- centre of character creation.
include("common")
startGame()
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

-- A gift: the postcard from the train offered to the guard. His favour is not below zero, so it
-- is refused, and the refused gift stays in the bag.
assert(InventoryMgr.GetItemNum("明信片") == 1, "the girl on the train gave a postcard")
click("保安老周")
step(2)
click("赠送")
step(2)
assert(visible("选择礼物") and visible("明信片"), "the choice window offers the gifts of the bag")
click("明信片")
step(2)
assert(visible("关闭"), "pressing the cell shows what the gift is")
key("Escape")
step(2)
assert(visible("选择礼物"), "the choice window is still open under the detail")
clicknode("选择:明信片")
step(2)
assert(visible("该角色的好感度大于0，无法再增长。"), "the guard cannot like the player more")
assert(InventoryMgr.GetItemNum("明信片") == 1, "a refused gift stays in the bag")
step(64 * 3)
key("Escape")
step(4)

-- Reads every line and takes the first option of every menu until nothing runs.
local function readThrough(firstOption)
  for _ = 1, 300 do
    if not DialogMgr.IsBusy() and DialogMgr.QueuedCount() == 0 then return true end
    if firstOption and visible(firstOption) then
      click(firstOption)
    else
      key("Return")
    end
    step(2)
  end
  return false
end

local function mission(name)
  local ok, save = pcall(function() return GameMgr.RtData.Missions[name] end)
  if ok then return save end
end

-- The first main mission starts on entering the boys' dormitory: the matron calls the player.
assert(mission("新生报到") == nil, "the first mission is not taken before")
click("返回")
step(4)
assert(GameMgr.RtData.SceneName == "望川大学", "back on the campus: " .. GameMgr.RtData.SceneName)
click("宿舍区")
step(4)
click("男生宿舍楼")
step(4)
assert(DialogMgr.IsBusy(), "entering the dormitory starts the mission's offer")
assert(visible("拖箱子的") or visible("值班室"), "the matron's offer is on screen")
assert(readThrough(), "the offer is read through")
local first = mission("新生报到")
assert(first and first.MissionState == 1 and first.Step == 0, "the mission is accepted at step 0")

-- Its first step: the talk panel of the matron offers the mission talk.
click("舍管阿姨")
step(2)
click("对话")
step(3)
assert(visible("阿姨好，我是新生，来办入住。"), "the mission talk is offered")
shot("talk_panel_mission")
click("阿姨好，我是新生，来办入住。")
step(3)
assert(readThrough("“记住了，阿姨。”"), "the registration is read through")
assert(mission("新生报到").Step == 1, "the mission advanced: " .. mission("新生报到").Step)

-- The next step waits for room 302.
click("302宿舍")
step(4)
assert(readThrough(), "the room's scene talk is read through")
assert(mission("新生报到").Step == 2, "entering 302 advanced the mission")

-- A shop entry: the bookseller in town trades, whatever the hour.
local function walkTo(label)
  click(label)
  step(4)
  assert(readThrough(), "the walk's conversations are read through")
end
for _ = 1, 4 do walkTo("返回") end
assert(GameMgr.RtData.SceneName == "望川", "back at the root of the world: " .. GameMgr.RtData.SceneName)
walkTo("江湾镇")
walkTo("商业街")
walkTo("书店")
click("书店老板")
step(2)
click("对话")
step(3)
assert(visible("交易"), "the bookseller's talk panel offers his shop")
assert(visible("闲聊"), "and small talk")
key("Escape")
step(4)

-- The bookshelf of the shop offers book stealing; a try ends in one of its two conversations.
click("书架")
step(2)
click("互动")
step(3)
assert(visible("偷书"), "the bookshelf offers stealing a book")
click("偷书")
step(2)
assert(DialogMgr.IsBusy(), "stealing starts a conversation")
assert(readThrough(), "the theft is read through")
