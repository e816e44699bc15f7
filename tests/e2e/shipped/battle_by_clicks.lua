-- Battles on the shipped content as a player fights them: the opening fight (automatic, the
-- setting a new player starts with), then a fight picked in the scene through the interaction
-- window and fought by clicks and number keys (an attack, a skill through the target picker,
-- an item), then one more fought in automatic mode. The log, the result dialog, the rewards
-- and the life written back are checked.
include("common")
local rt = GameMgr.RtData
local function until_(cond, frames)
  for _ = 1, frames or 64 * 120 do
    if cond() then return true end
    step(1)
  end
  return cond()
end
local function hasLine(text)
  for _, line in ipairs(BattleData.Log) do
    if line:find(text, 1, true) then return true end
  end
  return false
end

startGame()
step(10)

-- The name, then the opening on the train; its fight runs by itself and Enter answers the
-- result.
assert(visible("你的名字"), "the name entry is open")
clicknode("Field")
typetext("林秋")
key("Return")
key("Return")
local sawBattle = false
for _ = 1, 64 * 120 do
  if rt.SceneName ~= "" and not DialogMgr.IsBusy() and not UIMgr.IsWndOpen("BattleWindow") then
    break
  end
  if UIMgr.IsWndOpen("BattleWindow") then
    sawBattle = true
    if not visible("战斗结果") then
      step(1)
    else
      key("Return")
    end
  elseif visible("（不理他们，继续看窗外）") then
    click("（不理他们，继续看窗外）")
  else
    key("Return")
  end
  step(1)
end
assert(sawBattle, "the opening has its fight on the train")
assert(rt.Statistics[6] == 1, "the opening fight is won: " .. rt.Statistics[6] .. " won, " ..
       rt.Statistics[7] .. " lost")
assert(rt.SceneName ~= "", "the opening ends in a scene")
assert(BattleData.BattleType == 0, "the story battle is over")
step(10)

-- Into the pine grove, where squirrels play; rested, and two plasters in the bag.
InventoryMgr.AddItem("创可贴", 2, false)
GameMgr.Player.Hp = GameMgr.Player.MaxHp
GameMgr.Player.Mp = GameMgr.Player.MaxMp
WorldMgr.SwitchScene("松园", false, false)
step(20)
assert(visible("调皮的松鼠"), "the squirrels are there")
local money0 = GameMgr.Player.Money
local exp0 = GameMgr.Player.Exp
local won0 = rt.Statistics[6]

-- The fight from the interaction window, by hand.
click("调皮的松鼠")
step(4)
assert(visible("战斗"), "the interaction window offers a fight")
click("战斗")
step(2)
assert(UIMgr.IsWndOpen("BattleWindow"), "the battle window opens")
assert(visible("回合数:0"), "the turn counter at set-up")
assert(visible("速率：x10"), "the speed counter")
assert(visible("当前行动:无"), "nobody acts yet")
click("自动战斗")
step(1)
assert(not BattleData.IsAutoBattle(), "the toggle switches automatic battle off")
assert(not GameMgr.sysData.IsAutoBattle, "and the setting follows")
local enemies = BattleData.UnitCount() - 1
assert(enemies >= 2, "an enemy comes with company: " .. enemies)

-- Waits until the player may give a command (the cover is lifted).
local function myTurn()
  return until_(function()
    return BattleData.AwaitingQuit or (BattleData.battleState == 3 and BattleData.NowUnit == 0 and
                                       not visible("等待行动…"))
  end)
end

assert(myTurn() and not BattleData.AwaitingQuit, "the player's first command")
assert(visible("回合:1"), "the turn counter follows the turn")
assert(visible("当前行动:林秋"), "the acting unit is named")

-- An attack: the picker opens for one of several targets; Esc gives the command up.
click("攻击")
step(1)
assert(visible("选择目标"), "the target picker opens")
key("Escape")
step(2)
assert(not visible("选择目标"), "Esc closes the picker")
assert(BattleData.battleState == 3 and BattleData.NowUnit == 0, "the player may command again")
-- Number key 1 is the attack.
key("1")
step(1)
assert(visible("选择目标"), "key 1 attacks, through the picker")
click("调皮的松鼠 1")
step(1)
assert(hasLine("使用了普通攻击"), "the attack is in the log")
-- Floating numbers and a state icon, for the picture.
BattleData.AddUnitState(1, "中毒", 3)
step(1)
shot("battle_in_progress")

-- A skill through the picker.
assert(myTurn(), "the player's second command")
if not BattleData.AwaitingQuit then
  click("入门三式")
  step(1)
  if visible("选择目标") then
    local pick = visible("调皮的松鼠 2") and "调皮的松鼠 2" or "调皮的松鼠 1"
    click(pick)
    step(1)
  end
  assert(hasLine("使用了入门三式"), "the skill is in the log")
end

-- An item: one plaster is taken and its button shows the count left.
assert(myTurn(), "the player's third command")
if not BattleData.AwaitingQuit then
  assert(visible("创可贴*2"), "the item button shows the count")
  click("创可贴*2")
  step(2)
  assert(InventoryMgr.GetItemNum("创可贴") == 1, "one plaster is used")
end

-- The rest by number keys until the fight is decided.
for _ = 1, 200 do
  if not myTurn() or BattleData.AwaitingQuit then break end
  key("1")
  step(1)
  if visible("选择目标") then
    for i = 1, enemies do
      local name = "调皮的松鼠 " .. i
      if visible(name) then
        click(name)
        break
      end
    end
  end
  step(1)
end
assert(BattleData.AwaitingQuit, "the fight is decided")
wait(1)
assert(visible("战斗结果"), "the result dialog is up")
local won = BattleData.Result == 0
if won then assert(visible("战斗胜利！"), "a victory says so") end
local log = BattleData.Log
assert(#log > 5 and log[1] == "进入第1回合", "the log starts with the first turn")
shot("battle_result")
-- The items the dialog names (handed out before it opened) are in the bag.
local rewardText
for _, text in ipairs(screen()) do
  if text:find("获得", 1, true) and text:find("经验", 1, true) then rewardText = text end
end
local named = {}
if won then
  assert(rewardText, "the result names the rewards")
  for name, count in rewardText:gmatch("([^,。\n]+)%*(%d+)") do
    named[name] = tonumber(count)
  end
end
local share = BattleData.UnitHp(0) / BattleData.UnitMaxHp(0)
click("确定")
step(2)
assert(not UIMgr.IsWndOpen("BattleWindow"), "the result closes the battle")
local p = GameMgr.Player
if won then
  assert(rt.Statistics[6] == won0 + 1, "the victory is counted")
  assert(p.Money > money0, "the victory pays money")
  assert(p.Exp > exp0, "the victory gives experience")
  for name, count in pairs(named) do
    assert(InventoryMgr.GetItemNum(name) >= count, name .. " is in the bag: " ..
           InventoryMgr.GetItemNum(name))
  end
  local want = share * p.MaxHp
  assert(math.abs(p.Hp - want) < 0.01 * p.MaxHp + 0.01, "the life share is written back: " ..
         p.Hp .. " against " .. want)
else
  assert(p.Hp >= 1, "a fallen player keeps one point of life")
end

-- A second fight in automatic mode from the start.
GameMgr.Player.Hp = GameMgr.Player.MaxHp
GameMgr.Player.Mp = GameMgr.Player.MaxMp
local won1 = rt.Statistics[6] + rt.Statistics[7] + rt.Statistics[8]
click("调皮的松鼠")
step(4)
click("战斗")
step(2)
click("自动战斗")
step(1)
assert(BattleData.IsAutoBattle(), "automatic battle on again")
assert(until_(function() return BattleData.AwaitingQuit end), "the automatic fight ends")
assert(not hasLine("选择目标"))
wait(1)
assert(visible("战斗结果"), "its result dialog")
click("确定")
step(2)
assert(rt.Statistics[6] + rt.Statistics[7] + rt.Statistics[8] == won1 + 1,
       "the second fight is counted once")
assert(GameMgr.Player.Hp >= 1, "the player's life is stored")
