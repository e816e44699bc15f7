-- A mission played by clicks on the shipped content: "武术社招新" is offered by the club's
-- president in the gym, accepted by talking, advanced by the half-day wait and by walking into
-- the gym (through the mission window's way to the goal), and completed for its rewards. Then a
-- timed mission, "使命必达", fails when its three days run out, and items are used: a box, a
-- skill book, a title certificate and an elixir on a companion through the person picker.
-- Cheats (script calls a player cannot make): the opening mission "新生报到" is marked done so
-- the club's offer holds; a companion joins the party, and the elixir and the book are handed
-- over, for the item use at the end; the backpack's use button is ItemUse.UseItem.
include("common")
local rt = GameMgr.RtData

local function busyOver(limit, options)
  for _ = 1, limit or 200 do
    -- A special mission's notice is confirmed.
    if visible("开始特殊任务:") then
      assert(visible("完成时限：72小时"), "the notice tells the time limit")
      pcall(click, "确定")
      step(2)
    end
    if not DialogMgr.IsBusy() and not visible("开始特殊任务:") then return true end
    local picked = false
    for _, o in ipairs(options or {}) do
      if visible(o) then
        click(o)
        picked = true
        break
      end
    end
    if not picked then
      pcall(clicknode, "Band")
    end
    step(2)
  end
  return not DialogMgr.IsBusy()
end

-- Title screen, character creation, the name, the opening (its fight on the train included).
newGame("林秋")
assert(GameMgr.Player.Name == "林秋", "the name is taken")

-- Cheat: the opening mission is done, as a player who walked the dormitory would have it.
MissionManager.AcceptMission("新生报到", false)
MissionManager.CompleteMission("新生报到")
step(2)

local function walk(label, expected)
  click(label)
  step(2)
  busyOver(100)
  assert(rt.SceneName == expected, "clicking " .. label .. " leads to " .. expected .. ", not " .. rt.SceneName)
end

walk("返回", "望川大学")
walk("运动区", "运动区")
walk("武术馆", "武术馆")

local function talkTo(person, option)
  click(person)
  step(2)
  click("对话")
  step(3)
  assert(visible(option), "the talk panel of " .. person .. " offers: " .. option)
  click(option)
  step(3)
end

-- Accepted by talking.
local money0 = GameMgr.Player.Money
talkTo("武术社社长", "听说武术社在招新？")
assert(busyOver(100), "the offer's conversation ends")
assert(MissionManager.GetStep("武术社招新") == 0, "accepted at step 0")
assert(not MissionManager.IsCompleted("武术社招新"))

-- The trial, then the wait of half a day.
talkTo("武术社社长", "社长，我准备好接受考核了。")
assert(busyOver(200, {"“请师兄指教！”（迎上去）"}), "the trial's conversation ends")
assert(MissionManager.GetStep("武术社招新") == 1, "the trial is step 0")
assert(MissionManager.CheckTrigger("武术社招新", "等待时间1") == 12, "the wait is twelve hours")

-- Walking out and in passes the hours; the result comes when the wait is over.
local walks = 0
while MissionManager.GetStep("武术社招新") == 1 and walks < 40 do
  if rt.SceneName == "武术馆" then walk("返回", "运动区") else walk("武术馆", "武术馆") end
  walks = walks + 1
end
assert(walks >= 11 and walks <= 13, "the result comes after about twelve hours: " .. walks .. " walks")
assert(MissionManager.GetStep("武术社招新") == 2, "the wait timer advanced the mission")
if rt.SceneName == "武术馆" then walk("返回", "运动区") end

-- The mission window: the goal of the step and the way to its place.
click("任务")
step(4)
assert(visible("当前目标:去武术馆报到"), "the goal of step 2 is shown")
assert(visible("前往目标地点"), "the way to the gym is offered")
assert(visible("金钱+300"), "the rewards are listed")
shot("mission_window")
click("前往目标地点")
step(3)
assert(rt.SceneName == "武术馆", "the way to the goal walks into the gym")
assert(busyOver(100), "the welcome conversation ends")
assert(MissionManager.GetStep("武术社招新") == 3, "entering the gym advanced the mission")

-- The reward.
talkTo("武术社社长", "社长，我来领社服了。")
assert(busyOver(200), "the last conversation ends")
assert(MissionManager.IsCompleted("武术社招新"), "the mission is completed")
assert(GameMgr.Player.Money >= money0 + 300, "the money reward arrived")
assert(InventoryMgr.GetItemNum("能量饮料-中") >= 2, "the drinks arrived")
assert(InventoryMgr.GetItemNum("称号证书：武术社社员") >= 1, "the certificate arrived")
local hasSuit = false
for i = 1, #GameMgr.Player.Backpack.EquipSlots do
  if GameMgr.Player.Backpack.EquipSlots[i].Equip.Name == "武术社训练服" then hasSuit = true end
end
assert(hasSuit, "the club's training suit arrived")

click("任务")
step(4)
click("已完成")
step(3)
assert(visible("武术社招新"), "the completed tab lists the mission")
click("[主线任务] 武术社招新")
step(2)
assert(visible("从今天起，你也是有门派的人了"), "with its description")
shot("mission_window_completed")
click("关闭")
step(3)

-- A timed mission fails when its time runs out.
walk("返回", "运动区")
walk("返回", "望川大学")
walk("生活区", "生活区")
walk("快递站", "快递站")
talkTo("快递小哥", "最近快递多吗？要不要帮忙跑腿？")
assert(busyOver(100), "the courier's conversation ends")
assert(MissionManager.CheckTrigger("使命必达", "完成时限") == 72, "three days to deliver")
local failedSeen = false
for _ = 1, 80 do
  if MissionManager.GetStep("使命必达") == -1 then break end
  if rt.SceneName == "快递站" then walk("返回", "生活区") else walk("快递站", "快递站") end
  failedSeen = failedSeen or visible("任务:使命必达已失败！")
end
failedSeen = failedSeen or visible("任务:使命必达已失败！")
assert(MissionManager.GetStep("使命必达") == -1, "the record is gone")
assert(failedSeen, "the failure is told")

-- Item use through the picker.
GameMgr.AddCompanion("陈秋风", true)
InventoryMgr.AddItem("何首乌丸", 1, false)
InventoryMgr.AddItem("推窗望月掌", 1, false)
step(2)
local chen = CompanionMgr.GetCompanion("陈秋风")
assert(chen, "a companion joined")
local strength0 = chen.Npc.Strength
assert(ItemUse.UseItem("何首乌丸") == "Choosing", "the elixir asks for a person")
step(3)
assert(visible("选择要应用的角色"), "the picker is titled for attributes")
shot("select_npc_window")
click("关闭")
step(3)
assert(InventoryMgr.GetItemNum("何首乌丸") == 1, "a cancelled picker keeps the elixir")
assert(ItemUse.UseItem("何首乌丸") == "Choosing")
step(3)
clicknode("Person1")
step(3)
assert(CompanionMgr.GetCompanion("陈秋风").Npc.Strength == strength0 + 1, "the companion's constitution rose")
assert(InventoryMgr.GetItemNum("何首乌丸") == 0, "the elixir is used up on the choice")

assert(ItemUse.UseItem("推窗望月掌") == "Choosing", "the book asks who learns")
step(3)
assert(visible("选择要学会武功的角色"))
clicknode("Person1")
step(3)
assert(InventoryMgr.GetItemNum("推窗望月掌") == 0, "the book is used up")

assert(ItemUse.UseItem("称号证书：武术社社员") == "Choosing", "the certificate asks who")
step(3)
assert(visible("选择要获得称号的角色"))
clicknode("Person0")
step(3)
assert(GameMgr.Player.TitleId >= 0, "the player holds the title")

local pieces0 = #GameMgr.Player.Backpack.EquipSlots
if InventoryMgr.GetItemNum("美好的祝福") == 0 then InventoryMgr.AddItem("美好的祝福", 1, false) end
assert(ItemUse.UseItem("美好的祝福") == "Used", "the box opens")
wait(2)
assert(#GameMgr.Player.Backpack.EquipSlots >= pieces0 + 7, "the starter kit arrived")
