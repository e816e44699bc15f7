-- The whole main story by clicks, from the title screen to the graduation match: every main
-- mission is offered, accepted, advanced and completed as a player does it (walking into
-- places, talking to people, reading the conversations, waiting hours out by walking), in the
-- order the story gives them. A broken link of the chain fails here.
-- Cheats, because what a player earns between missions is not played here (script calls a
-- player cannot make):
--   * the player's level is set before each mission that asks for one (10, 14, 30, 40, 55);
--   * three wolf pelts (雪山之约), an abalone and two sea cucumbers (鸡鸣岛的潮声) are handed over;
--   * the player's constitution is set to 30 before the graduation match.
local rt = GameMgr.RtData

-- Reads the running conversation to its end; a menu takes its first answer.
local function readThrough(limit)
  for _ = 1, (limit or 300) * 20 do
    -- A story battle runs by itself; Enter answers its result.
    if UIMgr.IsWndOpen("BattleWindow") then
      if visible("战斗结果") then key("Return") end
      step(1)
      goto continue
    end
    -- A special mission's notice is confirmed.
    if visible("开始特殊任务:") then pcall(click, "确定") end
    local menu = pcall(clicknode, "Option0")
    if not menu then
      if not DialogMgr.IsBusy() and not visible("开始特殊任务:") then
        -- Quiet for a few frames: a battle or the next conversation may be on its way.
        step(40)
        if not DialogMgr.IsBusy() and not UIMgr.IsWndOpen("BattleWindow") and
           not visible("开始特殊任务:") then
          return true
        end
      end
      pcall(clicknode, "Band")
    end
    step(2)
    ::continue::
  end
  return not DialogMgr.IsBusy()
end

-- The title screen, character creation, the name and the opening.
step(2)
click("开始游戏")
for _ = 1, 400 do
  if visible("选择你的形象") then break end
  step(1)
end
step(2)
click("确定")
for _ = 1, 400 do
  if GameMgr.IsGameStarted then break end
  step(1)
end
assert(GameMgr.IsGameStarted, "the game started")
step(10)
clicknode("Field")
typetext("林秋")
key("Return")
key("Return")
step(4)
assert(readThrough(600), "the opening ends")
assert(rt.SceneName == "校门口", "the opening ends at the campus gate: " .. rt.SceneName)

-- Walking by clicks: up with 返回 until the target's line of places is reached, then down.
-- Cheat: a seasoned fighter (attributes, life, attack, speed), so the story battles, which the
-- battle engine plays in automatic mode, are won; what the missions themselves check is set
-- where they check it.
local function seasoned()
  local p = GameMgr.Player
  p.Force, p.Agile, p.Strength = 300, 300, 300
  p.MaxHp, p.MaxMp = 20000, 5000
  p.Attack, p.Speed, p.Hit = 5000, 500, 1
  p.Hp, p.Mp = 20000, 5000
end
seasoned()

local function parentOf(name)
  for i = 1, #rt.Scenes do
    local s = rt.Scenes[i]
    for j = 1, #s.Contents do
      if s.Contents[j].Name == name then return s.Name end
    end
  end
end
local function chain(name)
  local list = {}
  while name do
    table.insert(list, 1, name)
    name = parentOf(name)
  end
  return list
end
local function walkClick(label)
  local before = rt.SceneName
  click(label)
  step(2)
  assert(readThrough(), "the conversation on entering ends")
  assert(rt.SceneName ~= before or label ~= "返回", "the walk by " .. label .. " moved")
end
local function go(target)
  local line = chain(target)
  local onLine = {}
  for i, n in ipairs(line) do onLine[n] = i end
  for _ = 1, 10 do
    if onLine[rt.SceneName] then break end
    walkClick("返回")
  end
  assert(onLine[rt.SceneName], "reached the line of " .. target)
  for i = onLine[rt.SceneName] + 1, #line do
    walkClick(line[i])
    assert(rt.SceneName == line[i], "walked into " .. line[i] .. ", not " .. rt.SceneName)
  end
  assert(rt.SceneName == target, "at " .. target)
end
-- One hour per walk, out and back in, until `done` holds.
local function passHours(done, limit)
  local here = rt.SceneName
  for _ = 1, limit do
    if done() then return true end
    if rt.SceneName == here then walkClick("返回") else walkClick(here) end
  end
  return done()
end
local function talk(person, option)
  click(person)
  step(2)
  click("对话")
  step(3)
  assert(visible(option), person .. " offers: " .. option)
  click(option)
  step(3)
  assert(readThrough(), "the talk with " .. person .. " ends")
end
local function stepOf(m) return MissionManager.GetStep(m) end
local function done(m) return MissionManager.IsCompleted(m) end

-- 新生报到: offered on entering the boys' dormitory.
go("男生宿舍楼")
assert(stepOf("新生报到") == 0, "新生报到 accepted on entering the dormitory")
talk("舍管阿姨", "阿姨好，我是新生，来办入住。")
assert(stepOf("新生报到") == 1 and not done("新生报到"), "registered with the warden")
go("302宿舍")
assert(stepOf("新生报到") == 2, "the room seen")
go("辅导员办公室")
talk("辅导员", "老师，我的入住手续都办好了。")
assert(done("新生报到"), "新生报到 done")

-- 武术社招新: the president's trial, the half-day wait, the walk into the gym, the suit.
go("武术馆")
talk("武术社社长", "听说武术社在招新？")
assert(stepOf("武术社招新") == 0, "武术社招新 accepted")
talk("武术社社长", "社长，我准备好接受考核了。")
assert(stepOf("武术社招新") == 1, "the trial passed")
assert(passHours(function() return stepOf("武术社招新") >= 2 end, 30), "the result came")
if rt.SceneName == "武术馆" then walkClick("返回") end
go("武术馆")
assert(stepOf("武术社招新") == 3, "reported at the gym")
talk("武术社社长", "社长，我来领社服了。")
assert(done("武术社招新"), "武术社招新 done")

-- 火车情侣的请求: offered in the shopping street from level 10.
GameMgr.Player.Level = 10
go("商业街")
assert(stepOf("火车情侣的请求") == 0, "火车情侣的请求 accepted in the shopping street")
talk("火车上的男生", "那伙人又来找你们麻烦了？")
assert(stepOf("火车情侣的请求") == 1, "the thugs driven off")
talk("火车上的女生", "事情解决了，以后放心逛街吧。")
assert(done("火车情侣的请求"), "火车情侣的请求 done")

-- 樱园的小偷: the counsellor's request, the night in the cherry garden, the cousin.
go("辅导员办公室")
talk("辅导员", "老师，听说樱园最近老丢东西？")
assert(stepOf("樱园的小偷") == 0, "樱园的小偷 accepted")
go("樱园")
assert(stepOf("樱园的小偷") == 1, "the thief seen")
talk("崔乐", "站住！樱园的东西是不是你拿的？")
assert(stepOf("樱园的小偷") == 2, "the thief caught")
talk("崔雪儿", "关于你堂弟的事……")
assert(done("樱园的小偷"), "樱园的小偷 done")

-- 武痴的挑战: a challenge on the way anywhere from level 14, the match on the sports ground.
GameMgr.Player.Level = 14
walkClick("返回")
assert(stepOf("武痴的挑战") == 0, "武痴的挑战 accepted on the next walk")
go("操场")
assert(stepOf("武痴的挑战") == 1, "the hired thugs beaten")
talk("武痴", "你的帮手我都打发了，该你了吧？")
assert(done("武痴的挑战"), "武痴的挑战 done")

-- 雪山之约: the president's home village, the wolves, the ranger's call a day later.
GameMgr.Player.Level = 30
go("武术馆")
talk("武术社社长", "社长，您找我？")
assert(stepOf("雪山之约") == 0, "雪山之约 accepted")
go("雪山")
assert(stepOf("雪山之约") == 1, "the ranger met")
InventoryMgr.AddItem("狼皮", 3, false)
talk("护林员", "狼皮带来了，狼群该消停些了吧？")
assert(stepOf("雪山之约") == 2 and InventoryMgr.GetItemNum("狼皮") == 0, "the pelts handed in")
assert(passHours(function() return stepOf("雪山之约") >= 3 end, 40), "the ranger called")
go("武术馆")
talk("武术社社长", "社长，雪山的事办妥了。")
assert(done("雪山之约"), "雪山之约 done")

-- 鸡鸣岛的潮声: the old fisherman's meal, two days of storm, the inner art.
GameMgr.Player.Level = 40
go("鸡鸣岛")
assert(stepOf("鸡鸣岛的潮声") == 0, "鸡鸣岛的潮声 accepted on the island")
InventoryMgr.AddItem("鲍鱼", 1, false)
InventoryMgr.AddItem("海参", 2, false)
talk("老渔夫", "老人家，您要的东西我带来了。")
assert(stepOf("鸡鸣岛的潮声") == 1, "the meal cooked")
assert(passHours(function() return stepOf("鸡鸣岛的潮声") >= 2 end, 70), "the storm passed")
go("鸡鸣岛")
talk("老渔夫", "潮水退了，您要教我的是什么？")
assert(readThrough(), "the art taught")
assert(done("鸡鸣岛的潮声"), "鸡鸣岛的潮声 done")

-- 毕业擂台: three days after the island, the constitution of 30, the match, the farewell.
GameMgr.Player.Level = 55
GameMgr.Player.Strength = 30
go("武术馆")
assert(passHours(function()
  return MissionManager.GetMissonSave("鸡鸣岛的潮声").CompleteTime >= 72
end, 100), "three days passed")
if rt.SceneName ~= "武术馆" then go("武术馆") end
talk("武术社社长", "社长，毕业擂台我想上。")
assert(stepOf("毕业擂台") == 0, "毕业擂台 accepted")
talk("武术社社长", "我准备好了。")
assert(stepOf("毕业擂台") == 1, "ready for the match")
walkClick("返回")
go("武术馆")
assert(stepOf("毕业擂台") == 2, "the match fought")
talk("武术社社长", "社长，谢谢您这几年的照顾。")
assert(done("毕业擂台"), "毕业擂台 done: the main story is over")

-- Every main mission is done, and the mission window lists them as such.
click("任务")
step(4)
click("已完成")
step(3)
for _, m in ipairs({"新生报到", "武术社招新", "火车情侣的请求", "樱园的小偷", "武痴的挑战",
                    "雪山之约", "鸡鸣岛的潮声", "毕业擂台"}) do
  assert(done(m), m .. " is completed")
  assert(visible(m), m .. " is in the completed tab")
end
