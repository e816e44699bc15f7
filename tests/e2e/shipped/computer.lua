-- The old laptop on the shipped content, by clicks: the card game won at the hardest level by
-- memory, a difficulty pressed mid-game refused, the chapters of the mystery unlocked one after
-- another, and lucky coins bought at the second-hand shop.

-- Through a conversation by keys, taking the first answer of each menu.
local answers = {"先看看玻璃柜", "比对队员们的鞋", "替补队员小满"}
local function talkThrough()
  for _ = 1, 900 do
    if not DialogMgr.IsBusy() then return end
    local answered = false
    for _, b in ipairs(clickable()) do
      for _, a in ipairs(answers) do
        if not answered and b == a then
          click(a)
          answered = true
        end
      end
    end
    if not answered then key("Return") end
    step(2)
  end
end

include("common")
assert(visible("版本:0.11"), "the program opens on the title screen")
newGame("林秋")
local rt = GameMgr.RtData
WorldMgr.SwitchScene("302宿舍", false, false)
step(10)
click("破旧的游戏本")
step(10)
click("使用")
step(10)
assert(visible("林秋的电脑"), "the laptop is the player's: " .. table.concat(screen(), " | "))
assert(visible("开机中……"), "it boots first")
step(70)
assert(not visible("开机中……"), "booted after a second")
assert(visible("开始游戏时间："), "the about panel")
shot("computer_desktop")

-- The card game at the hardest level, by memory.
local faces = {"像素剑", "金币", "宝箱", "药水", "钥匙", "卷轴", "龙蛋", "盾牌"}
local function counts()
  local c = {}
  for _, t in ipairs(screen()) do c[t] = (c[t] or 0) + 1 end
  return c
end
local function turn(i)
  local before = counts()
  click("卡" .. i)
  step(1)
  local after = counts()
  for _, f in ipairs(faces) do
    if (after[f] or 0) > (before[f] or 0) then return f end
  end
end
click("记忆翻牌")
step(2)
assert(visible("倒计时:未开始"))
local money = GameMgr.Player.Money
click("大师")
step(2)
assert(visible("开始游戏！"))
click("入门")
step(2)
assert(visible("正在游戏中……"), "no restart mid-game")
key("Escape")
step(2)
assert(visible("请等待游戏结束。") and visible("林秋的电脑"), "no closing mid-game")
local seen = {}
for i = 1, 8, 2 do
  seen[i] = turn(i)
  seen[i + 1] = turn(i + 1)
  step(16)
end
shot("computer_cards")
shot("computer_cards_720", 1280, 720)
local done = {}
for i = 1, 8 do
  if seen[i] == seen[i + 1] and i % 2 == 1 then done[i], done[i + 1] = true, true end
end
for i = 1, 8 do
  if not done[i] then
    for j = i + 1, 8 do
      if not done[j] and seen[j] == seen[i] then
        turn(i)
        turn(j)
        step(16)
        done[i], done[j] = true, true
        break
      end
    end
  end
end
step(4)
assert(visible("游戏成功，获得80金钱！"), "won at the hardest level: " .. table.concat(screen(), " | "))
assert(GameMgr.Player.Money == money + 80, "80 money paid once")
click("确定")
step(4)
assert(visible("倒计时:未开始"))
click("返回桌面")
step(2)

-- The chapters: the second waits for the first.
click("谁是真凶")
step(2)
click("第二章")
step(2)
assert(visible("请先完成上一个故事！"), "chapter 2 is locked")
click("第一章")
step(4)
assert(DialogMgr.IsBusy(), "chapter 1 plays")
talkThrough()
assert(DialogMgr.CheckSpeciaTag("谁是真凶1") ~= -1, "chapter 1 set its tag")
click("第二章")
step(4)
assert(DialogMgr.IsBusy(), "chapter 2 plays now")
talkThrough()
click("返回桌面")
step(2)
click("二手商店")
step(4)
assert(visible("交易:破旧的游戏本"), "the laptop's second-hand shop opens on its own stock")

-- Lucky coins for the casino, bought several at once.
local function has(label)
  for _, text in ipairs(clickable()) do
    if text == label then return true end
  end
  return false
end
for _ = 1, 10 do
  if has("幸运币") or not has("下一页") then break end
  click("下一页")
  step(2)
end
click("幸运币")
step(3)
local purse = GameMgr.Player.Money
click("批量购买")
step(3)
clicknode("Field")
key("End")
for _ = 1, 6 do key("Backspace") end
typetext("5")
click("确定")
step(3)
assert(InventoryMgr.GetItemNum("幸运币") == 5, "five lucky coins bought")
assert(GameMgr.Player.Money < purse, "paid for")
print("computer: cards won, chapters 1 and 2 read, coins bought")
