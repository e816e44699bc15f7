-- The casino and the picture puzzle on the shipped content, played by clicks, typed text and
-- drags: coins refused and inserted, a best-of-three hand game to its end, then a puzzle given
-- up once and solved the second time by reading the board from what can be pressed. Games are
-- played until one is won and one lost, each paid as it should be.
-- Set up through the bindings: a hundred of the lucky coins (fifty are bought), the walks to the
-- night market and the cherry garden, the photo mission's prerequisite, and a last puzzle of a
-- size no mission uses.

local function waitFor(text, frames)
  for _ = 1, frames or 600 do
    if visible(text) then return true end
    step(1)
  end
  return visible(text)
end

local function coins() return InventoryMgr.GetItemNum("幸运币") end

include("common")
assert(visible("版本:0.11"), "the program opens on the title screen")
newGame("林秋")
local rt = GameMgr.RtData
-- Lucky coins: fifty bought from the night market's stall by clicks, a hundred more given.
WorldMgr.SwitchScene("夜市", false, false)
step(10)
local function has(label)
  for _, text in ipairs(clickable()) do
    if text == label then return true end
  end
  return false
end
click("夜市摊主")
step(5)
click("对话")
step(5)
click("交易")
step(5)
for _ = 1, 10 do
  if has("幸运币") or not has("下一页") then break end
  click("下一页")
  step(2)
end
click("幸运币")
step(3)
click("批量购买")
step(3)
clicknode("Field")
key("End")
for _ = 1, 6 do key("Backspace") end
typetext("50")
click("确定")
step(3)
assert(coins() == 50, "fifty lucky coins bought: " .. coins())
for _ = 1, 3 do
  if not has("关闭") then break end
  click("关闭")
  step(3)
end
InventoryMgr.AddItem("幸运币", 100, false, "")
assert(coins() == 150)

-- The casino, from the talk with 吕不奸 at the night market.
click("吕不奸")
step(5)
click("对话")
step(5)
click("博弈：侠盗猜拳手")
step(10)
assert(visible("博弈：侠盗猜拳手"), "the game's name")
assert(visible("当前：0"), "nothing inserted yet")
click("开始游戏")
step(2)
assert(visible("币数不足，请先投币！"), "no game without coins")

local function insert(amount)
  click("投币")
  step(4)
  assert(visible("投币窗口") and visible("请输入投币数量"), "the coin box is open")
  clicknode("Field")
  key("End")
  key("Backspace")
  typetext(amount)
  click("确定")
  step(4)
end
insert("abc")
assert(visible("请输入正确数值！"), "a word is not an amount")
click("确定")  -- the alert
step(4)
assert(visible("投币窗口"), "the box stays open after a refusal")
clicknode("Field")
key("End")
for _ = 1, 3 do key("Backspace") end
typetext("200")
click("确定")
step(4)
assert(visible("超出最大数量，当前拥有幸运币：150"), "no more than carried")
assert(coins() == 150 and rt.CasinoCoin == 0, "a refusal changes nothing")
clicknode("Field")
key("End")
for _ = 1, 3 do key("Backspace") end
typetext("100")
click("确定")
step(4)
assert(not visible("投币窗口"), "a good amount closes the box")
assert(rt.CasinoCoin == 100 and coins() == 50, "the coins went into the machine")
step(4)
assert(visible("当前：100"))

click("开始游戏")
step(4)
assert(visible("对手0 : 玩家0"), "the first round's banner: " .. table.concat(screen(), " | "))
shot("casino_round")
shot("casino_round_720", 1280, 720)
-- While the game runs: no second start, no more coins, no leaving by button, 关闭 or Esc.
click("开始游戏")
step(2)
assert(visible("游戏已开始！"), "a game runs already")
click("投币")
step(4)
clicknode("Field")
typetext("0")
click("确定")
step(4)
assert(visible("游戏已开始！") and rt.CasinoCoin == 100 and coins() == 50,
       "no coins go in during a game")
click("取消")
step(4)
click("离开")
step(2)
assert(visible("游戏正在进行中，请完成游戏再离开！"), "leaving is refused")
click("关闭")
step(2)
key("Escape")
step(2)
assert(visible("博弈：侠盗猜拳手") == false and visible("当前：100"), "the casino stays open")
-- One game played to its end by pressing 剪刀 each round; the number of rounds it took.
local function playToTheEnd(shots)
  local rounds = 0
  for _ = 1, 20 do
    -- Hands appear after the banner has gone; then one is pressed.
    local shown = false
    for _ = 1, 64 * 8 do
      if visible("游戏结束") then break end
      for _, b in ipairs(clickable()) do if b == "剪刀" then shown = true end end
      if shown then break end
      step(1)
    end
    if visible("游戏结束") then break end
    assert(shown, "the hands are offered")
    click("剪刀")
    rounds = rounds + 1
    step(2)
    if shots and rounds == 1 then
      step(100)
      shot("casino_hands")
      shot("casino_hands_720", 1280, 720)
    end
    local decided = false
    for _ = 1, 64 * 6 do
      if visible("你赢了") or visible("你输了") then decided = true break end
      step(1)
    end
    assert(decided, "the round has a winner: " .. table.concat(screen(), " | "))
  end
  assert(waitFor("游戏结束", 64 * 10), "the game ends")
  assert(rounds == 2 or rounds == 3, "two or three rounds: " .. rounds)
  assert(rt.CasinoCoin == 0, "the stake is played")
  return visible("恭喜，你赢了！")
end

local outcomes = {}
local won = playToTheEnd(true)
outcomes[won] = true
if won then
  assert(coins() == 250, "a win of 100 pays 200: " .. coins())
else
  assert(visible("很遗憾，你输了！"))
  assert(coins() == 50, "a loss pays nothing")
end
-- More games of 10 coins until both a win and a loss have been seen.
for _ = 1, 12 do
  if outcomes[true] and outcomes[false] then break end
  local before = coins()
  insert("10")
  assert(rt.CasinoCoin == 10 and coins() == before - 10, "ten coins go in")
  click("开始游戏")
  step(4)
  local w = playToTheEnd(false)
  outcomes[w] = true
  assert(coins() == (w and before + 10 or before - 10), "twice the stake on a win, nothing on a loss")
end
assert(outcomes[true] and outcomes[false], "a game won and a game lost")
click("离开")
step(4)
assert(not visible("博弈：侠盗猜拳手"), "the casino has closed")

-- The puzzle: given up once, then solved.
local function tiles()
  local out = {}
  for _, b in ipairs(clickable()) do
    local n = b:match("^拼图(%d+)$")
    if n then out[#out + 1] = tonumber(n) end
  end
  return out
end
local function talkThrough()
  for _ = 1, 600 do
    if not DialogMgr.IsBusy() then return end
    key("Return")
    step(2)
  end
end
-- The mission of the torn photo, taken by talking with 崔雪儿 in the cherry garden (its
-- prerequisite marked done through the bindings); the puzzle starts from her talk.
MissionManager.AcceptMission("樱园的小偷", false)
MissionManager.CompleteMission("樱园的小偷")
WorldMgr.SwitchScene("樱园", false, false)
step(10)
local function talkTo(person, option)
  click(person)
  step(3)
  click("对话")
  step(4)
  assert(visible(option), person .. " offers: " .. option .. " | " .. table.concat(clickable(), " | "))
  click(option)
  step(4)
end
talkTo("崔雪儿", "你手里拿着的是什么？")
talkThrough()
assert(MissionManager.GetStep("破碎的合影") == 0, "the mission is taken")
talkTo("崔雪儿", "让我试着把它拼起来。")
for _ = 1, 600 do
  if visible("步数：") then break end
  if DialogMgr.IsBusy() then key("Return") end
  step(2)
end
step(80)
assert(visible("步数：0/18"), "the step count")
assert(#tiles() == 16, "sixteen tiles: " .. #tiles())
click("关闭")
step(2)
assert(visible("你确定要放弃吗？"), "closing asks first")
click("确定")
step(20)
assert(visible("冒险失败！"), "giving up fails the puzzle")
click("确定")
step(4)
assert(not visible("步数："), "the puzzle has closed")
-- The failure has its conversation: 崔雪儿 comforts the player.
assert(waitFor("别急", 120), "the failure conversation starts")
talkThrough()
assert(not DialogMgr.IsBusy(), "the conversation has ended")

talkTo("崔雪儿", "让我试着把它拼起来。")
for _ = 1, 600 do
  if visible("步数：") then break end
  if DialogMgr.IsBusy() then key("Return") end
  step(2)
end
step(80)
-- Drop a tile on itself: nothing counts.
local board = tiles()
drag("拼图" .. board[1], "拼图" .. board[1])
step(2)
assert(visible("步数：0/18"), "a drop on itself is no step")
local swaps = 0
for position = 0, 15 do
  if visible("冒险成功") then break end
  board = tiles()
  local here = board[position + 1]
  assert(here, "tile at " .. position .. ": " .. table.concat(clickable(), ","))
  if here ~= position then
    drag("拼图" .. position, "拼图" .. here)
    step(2)
    swaps = swaps + 1
    if position == 6 then
      shot("puzzle_half_solved")
      shot("puzzle_half_solved_720", 1280, 720)
    end
  end
end
assert(swaps <= 15, "at most fifteen swaps put sixteen tiles home")
assert(visible("冒险成功，花了" .. swaps .. "步！"), "solved: " .. table.concat(screen(), " | "))
click("确定")
step(4)
assert(not visible("步数："), "the puzzle has closed")
assert(waitFor("最后一块", 120), "the success conversation starts")
talkThrough()
assert(MissionManager.IsCompleted("破碎的合影"), "the photo's mission is complete")
assert(DialogMgr.CheckSpeciaTag("破碎的合影樱园合影拼图成功") == -1, "no stray tags")

-- A puzzle without conversations of its own just closes when given up.
assert(DialogMgr.SetGamePuzzle("旧课本", "不存在的图", 1))
step(80)
assert(visible("步数：0/45"), "a medium board has 45 steps")
assert(#tiles() == 25, "twenty-five tiles")
key("Escape")
step(2)
assert(visible("你确定要放弃吗？"), "Esc asks as well")
click("确定")
step(4)
assert(visible("步数：0/45"), "the give-up waits 0.2 s")
step(12)
assert(visible("冒险失败！"))
click("确定")
step(10)
assert(not visible("步数：") and not DialogMgr.IsBusy(), "closed without a conversation")
print("casino: won and lost; puzzle swaps " .. swaps)
