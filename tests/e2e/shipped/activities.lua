-- The bounty board, a dig, a line out and the idle board on the shipped content, from the title
-- screen: clicks and frames, with the bindings only where the game has no screen yet (giving
-- cards, moving the clock, going to a place). The shovel and the rod are bought by clicks at the
-- lakeside tackle shop.

include("common")
assert(visible("版本:0.11"), "the program opens on the title screen")
newGame("林秋")

local rt = GameMgr.RtData
local function board() return rt.XuanShangs end
local function find(name)
  for i = 1, #board() do
    if board()[i].Name == name and board()[i].State == 0 then return i end
  end
end
local function closeall()
  for _ = 1, 6 do key("Escape") step(2) end
end

-- The board: the first opening refreshes it.
WorldMgr.SwitchScene("校门口", false, false)
step(20)
local function details()
  local n = 0
  for _, label in ipairs(clickable()) do
    if label == "详情" then n = n + 1 end
  end
  return n
end
useobject("校园委托板")
step(2)
assert(visible("委托板(刷新时间:48小时)"), "a fresh board with 48 hours to go")
assert(details() < #board(), "the entries of a fresh board appear one by one")
step(30)
assert(details() == #board(), "then all of them")
assert(#board() >= 5 and #board() <= 7, "five to seven bounties at world level 0")

-- Until the board holds a charity bounty and a herb bounty (a refresh costs nothing while
-- nothing is accepted).
local function battleBounty()
  for i = 1, #board() do
    if board()[i].Type == 0 and board()[i].State == 0 then return i end
  end
end
for _ = 1, 200 do
  if find("慈善事业") and find("绝命药师") and battleBounty() then break end
  XuanShangBoard.RefreshXuanShang()
end
closeall()
useobject("校园委托板")
step(10)
local charity = assert(find("慈善事业"), "a charity bounty")
local herbs = assert(find("绝命药师"), "a herb bounty")
clicknode("Accept" .. charity)
step(4)
assert(board()[charity].State == 1, "accepted")
local wanted = board()[charity].Data[1].Value
local money = GameMgr.Player.Money
clicknode("Other" .. charity)
step(4)
assert(visible("你确定要捐赠" .. wanted .. "金钱吗？"), "the donation asks first")
click("确定")
step(4)
assert(board()[charity].State == 2, "the donation completes the bounty")
assert(GameMgr.Player.Money == money - wanted, "the money is paid")
assert(visible("完成委托:慈善事业"), "the completion is told")
step(10)
assert(visible("已完成"), "the entry shows it")
clicknode("Accept" .. herbs)
step(4)

-- A won fight counts for the battle bounty that names its enemy.
local fight = assert(battleBounty(), "a battle bounty")
clicknode("Accept" .. fight)
step(4)
local enemy = board()[fight].Data[1].Key
local needed = board()[fight].Result[1].Value
closeall()
GameMgr.sysData.IsAutoBattle = true
GameMgr.Player.Attack = 5000
GameMgr.Player.MaxHp = 50000
GameMgr.Player.Hp = 50000
BattleData.BattleInit({enemy}, 1, 0)
for _ = 1, 64 * 600 do
  if BattleData.AwaitingQuit then break end
  step(1)
end
assert(BattleData.AwaitingQuit, "the fight came to a result: " .. battle())
assert(BattleData.Result == 0, "the fight is won: " .. battle())
wait(1)
click("确定")
step(2)
assert(board()[fight].Result[1].Value == needed - 1,
       "the defeated " .. enemy .. " counts: " .. board()[fight].Result[1].Value)
useobject("校园委托板")
step(10)

-- The tools from the tackle shop by the lake, through its counter's 使用: the cheapest shovel
-- and rod, paid for with the money left after the donation.
local function has(label)
  for _, text in ipairs(clickable()) do
    if text == label then return true end
  end
  return false
end
-- Pages the shop's list from its top until the offer shows, then buys one by 购买 at its price.
local function buy(name, price)
  for _ = 1, 8 do
    if not has("上一页") then break end
    click("上一页")
    step(1)
  end
  for _ = 1, 10 do
    if has(name) then break end
    click("下一页")
    step(2)
  end
  assert(has(name), name .. " is offered")
  click(name)
  step(3)
  assert(visible("库存:"), "the purchase window of " .. name .. " is open")
  assert(visible("售价:" .. price .. "/"), "the price of " .. name)
  local purse, held = GameMgr.Player.Money, InventoryMgr.GetItemNum(name)
  click("购买")
  step(2)
  assert(InventoryMgr.GetItemNum(name) == held + 1, name .. " bought")
  assert(GameMgr.Player.Money == purse - price, name .. " costs " .. price)
  click("关闭")
  step(3)
end
closeall()
WorldMgr.SwitchScene("映雪湖", false, false)
step(20)
for _ = 1, 600 do
  if not DialogMgr.IsBusy() then break end
  key("Return")
  step(1)
end
local hour = WorldMgr.Time.Hour
assert(hour >= 6 and hour < 20, "the tackle shop is open at " .. hour)
assert(GameMgr.Player.Money >= 270, "enough money for both tools: " .. GameMgr.Player.Money)
click("渔具店")
step(3)
click("使用")
step(3)
assert(visible("交易:渔具店"), "the tackle shop is open")
buy("小铲子", 150)
buy("老旧的鱼竿", 120)
closeall()

-- A dig at the snow mountain with the shovel; the cards by memory.
WorldMgr.SwitchScene("雪山", false, false)
step(20)
useobject("雪山采药点")
step(4)
assert(visible("你确定要采集吗？"))
click("确定")
step(10)
assert(visible("欢迎来到雪山，祝你采药愉快！"), "the gathering window opens for spot 0")
click("选择铲子")
step(6)
click("选择")
step(6)
assert(rt.ShovelName == "小铲子", "the shovel is chosen: " .. rt.ShovelName)
assert(visible("稀有物品几率+5.0%"))
local tp = GameMgr.Player.Tp
click("开始采集")
step(2)
assert(GameMgr.Player.Tp == tp - 2, "a dig costs 2 stamina")
click("开始采集")
step(2)
assert(GameMgr.Player.Tp == tp - 2, "a second press takes nothing")
assert(visible("正在采药中……"))
key("Escape")
step(2)
assert(visible("正在采药中！"), "a running dig refuses the close")
local faces = HerbWindow.Faces()
local done = {}
for i = 1, #faces do
  if not done[i] then
    for j = i + 1, #faces do
      if not done[j] and faces[j] == faces[i] then
        click("卡" .. i)
        step(1)
        click("卡" .. j)
        if i == 1 then
          step(4)
          shot("dig-1600x900", 1600, 900)
          shot("dig-1280x720", 1280, 720)
        end
        if j ~= #faces or i ~= #faces - 1 then step(20) end
        done[i], done[j] = true, true
        break
      end
    end
  end
end
step(4)
assert(visible("采集成功"), "every pair matched in time")
assert(visible("你挖到了"), "a herb")
closeall()

-- Fishing at the lake until a catch, with the rod bought there.
WorldMgr.SwitchScene("映雪湖", false, false)
step(20)
useobject("映雪湖垂钓台")
step(4)
click("确定")
step(10)
assert(visible("欢迎来到映雪湖垂钓台，祝你钓鱼愉快！"))
local caught = false
for _ = 1, 20 do
  click("下杆")
  wait(1.4)
  assert(visible("下杆了……"))
  wait(1.6)
  if not caught then
    shot("line-out-1600x900", 1600, 900)
    shot("line-out-1280x720", 1280, 720)
  end
  click("收杆")
  wait(1.4)
  if visible("你钓到了") then caught = true break end
end
assert(caught, "a catch within twenty casts")
closeall()

-- The idle board: a card placed, sped up to due, collected.
-- Only this card in the bag, so the choice window lists it alone (fights may have dropped others).
local function onlyCard(keep)
  local items = GameMgr.InData.Items
  for i = 1, #items do
    local it = items[i]
    if it.SubType == 10 and it.Name ~= keep then
      local n = InventoryMgr.GetItemNum(it.Name)
      if n > 0 then InventoryMgr.AddItem(it.Name, -n, false) end
    end
  end
end
InventoryMgr.AddItem("采集卡:雪山", 1, false)
onlyCard("采集卡:雪山")
InventoryMgr.AddItem("挂机完成卡", 1, false)
WorldMgr.SwitchScene("国术课教室", false, false)
step(20)
useobject("斑驳的黑板")
step(10)
click("添加挂机卡")
step(6)
click("选择")
step(6)
assert(GuaJiBoard.Count() == 1, "the card is placed")
assert(visible("02:00:00") or visible("01:59:59"), "two hours to go")
shot("idle-1600x900", 1600, 900)
shot("idle-1280x720", 1280, 720)
click("加速")
step(6)
click("选择")
step(6)
assert(visible("00:00:00"), "the completion card makes it due")
click("领取")
step(6)
assert(visible("挂机奖励："), "the harvest is shown")
assert(GuaJiBoard.Count() == 0, "and the card left the board")
local left, total = 0, 0
for i = 1, #board()[herbs].Data do
  left = left + board()[herbs].Result[i].Value
  total = total + board()[herbs].Data[i].Value
end
assert(left < total, "the harvest of the snow mountain counts for the herb bounty")
closeall()

-- A bounty past its deadline: "已超时", and no hand-in.
WorldMgr.SwitchScene("校门口", false, false)
step(20)
useobject("校园委托板")
step(10)
local other
for i = 1, #board() do
  if board()[i].State == 0 and board()[i].Name ~= "民以食为天" then other = i break end
end
assert(other, "one more bounty to accept")
clicknode("Accept" .. other)
step(4)
closeall()
WorldMgr.AddHour(board()[other].Time, false)
useobject("校园委托板")
step(70)
assert(visible("已超时"), "the overdue bounty says so")
shot("board-overdue-1600x900", 1600, 900)
shot("board-overdue-1280x720", 1280, 720)
closeall()

-- The refresh after the deadline: 5 fame for each bounty still accepted.
local fame = GameMgr.Player.Fame
WorldMgr.AddHour(48, false)
useobject("校园委托板")
step(10)
assert(GameMgr.Player.Fame <= fame - 5, "open bounties cost fame at the refresh")
assert(visible("委托板(刷新时间:48小时)"))
