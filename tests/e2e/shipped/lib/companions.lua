-- The companions' missions by clicks: `CompanionInvite[name]()` plays the mission that lets
-- the companion be invited, `CompanionStory[name]()` plays their own mission from its offer to
-- its reward. Each works from wherever the player stands, once its mission's conditions hold
-- (the main missions it needs are done); it walks with go() and waits hours out by walking.
-- Cheats (script calls a player cannot make): the player's level is raised to the mission's
-- (never lowered); the items an invitation mission asks to hand in (ten lucky coins) are handed
-- over; before each story battle the player's life and inner force are filled up (a player
-- rests between fights), and a lost one is fought again. Story battles are won in automatic mode by a seasoned() player.

local function rested()
  local p = GameMgr.Player
  p.Hp, p.Mp = p.MaxHp, p.MaxMp
end
-- A story battle lost is fought again, rested, as a player does: `try` starts it, the step
-- moves on once it is won.
local function fight(m, target, try)
  for _ = 1, 6 do
    rested()
    try()
    if stepOf(m) >= target or done(m) then return end
  end
  assert(stepOf(m) >= target, m .. ": the story battle won")
end
local function atLeast(level)
  if GameMgr.Player.Level < level then GameMgr.Player.Level = level end
end
-- Walks to the person's place and talks with them once they are there.
local function talkAt(place, person, option)
  goOpen(place)
  waitFor(person)
  talk(person, option)
end
local function invited(name)
  local list = rt.CompanionInvite
  for i = 1, #list do
    if list[i] == name then return true end
  end
  return false
end
-- Walks out of a scene and back in, so its entry conversation runs.
local function enter(scene)
  if rt.SceneName == scene then walkClick("返回") end
  goOpen(scene)
end

CompanionInvite = {}
CompanionStory = {}

-- The invitations the main story gives: only checked here.
CompanionInvite["陈秋风"] = function()
  assert(done("武术社招新") and invited("陈秋风"), "陈秋风 invited by 武术社招新")
end
CompanionInvite["岳梦希"] = function()
  assert(done("樱园的小偷") and invited("岳梦希"), "岳梦希 invited by 樱园的小偷")
end

CompanionInvite["阿靖"] = function()
  local m = "新开的宠物店猫"
  if invited("阿靖") then return end
  atLeast(8)
  talkAt("宠物店", "宠物店老板", "老板，店里是不是少了只猫？")
  assert(stepOf(m) == 0, m .. " accepted")
  talkAt("松园", "四号楼", "四号楼，跟我回去吧。")
  assert(stepOf(m) == 2, "the cat caught")
  talkAt("宠物店", "宠物店老板", "四号楼找回来了。")
  assert(done(m) and invited("阿靖"), m .. " done, 阿靖 invited")
end

CompanionInvite["沈佳敏"] = function()
  local m = "沈佳敏的笔记"
  if invited("沈佳敏") then return end
  atLeast(4)
  goOpen("自习室")
  waitFor("沈佳敏")
  talk("沈佳敏", "你在找什么？看起来很着急。")
  assert(stepOf(m) == 0, m .. " accepted")
  goOpen("借阅大厅")
  goOpen("图书馆")
  assert(stepOf(m) == 1, "the notebook found")
  goOpen("自习室")
  waitFor("沈佳敏")
  talk("沈佳敏", "你的笔记本，是这本吗？")
  assert(done(m) and invited("沈佳敏"), m .. " done, 沈佳敏 invited")
end

CompanionInvite["崔雪儿"] = function()
  local m = "破碎的合影"
  if invited("崔雪儿") then return end
  talkAt("樱园", "崔雪儿", "你手里拿着的是什么？")
  talk("崔雪儿", "让我试着把它拼起来。")
  solvePuzzle(m)
  assert(done(m) and invited("崔雪儿"), m .. " done, 崔雪儿 invited")
end

CompanionInvite["逍遥"] = function()
  local m = "吕不奸的赌约"
  if invited("逍遥") then return end
  atLeast(6)
  talkAt("夜市", "吕不奸", "吕老板，听说你在和人打赌？")
  assert(stepOf(m) == 0, m .. " accepted")
  InventoryMgr.AddItem("幸运币", 10, false)
  talkAt("夜市", "吕不奸", "十枚幸运币，一枚不少。")
  assert(done(m) and invited("逍遥"), m .. " done, 逍遥 invited")
end

CompanionInvite["刘玉琳"] = function()
  local m = "食堂帮厨"
  if invited("刘玉琳") then return end
  goOpen("第一食堂")
  assert(hoursHere(between(6, 17), 30), "the kitchen's hours")
  talk("食堂大师傅", "师傅，后厨缺人手吗？")
  talk("食堂大师傅", "我来帮忙洗菜切菜。")
  assert(hoursHere(function() return stepOf(m) >= 2 end, 10), "the meal hours passed")
  assert(hoursHere(between(6, 20), 30), "the kitchen's hours")
  talk("食堂大师傅", "活儿都干完了。")
  assert(done(m) and invited("刘玉琳"), m .. " done, 刘玉琳 invited")
end

-- 松园的猫笼 (L20): the cage in the pine garden, the pet shop, the cat dealer at the night market.
CompanionStory["阿靖"] = function()
  local m = "松园的猫笼"
  if done(m) then return end
  atLeast(20)
  talkAt("松园", "阿靖", "你蹲在这儿找什么？")
  assert(stepOf(m) == 0, m .. " accepted")
  talkAt("宠物店", "宠物店老板", "最近有人来店里卖猫吗？")
  assert(stepOf(m) == 1, "the pet shop heard")
  fight(m, 2, function() talkAt("夜市", "吕不奸", "吕老板，夜市里有没有收猫的？") end)
  assert(stepOf(m) == 2, "the cat dealer beaten")
  talkAt("松园", "阿靖", "猫都带回来了，你数数。")
  assert(done(m), m .. " done")
end

-- 老码头的故事 (L24): three stories for 沈佳敏's booklet, from the town, the island and the bar.
CompanionStory["沈佳敏"] = function()
  local m = "老码头的故事"
  if done(m) then return end
  atLeast(24)
  goOpen("自习室")
  waitFor("沈佳敏")
  talk("沈佳敏", "你在写什么？写得这么入神。")
  assert(stepOf(m) == 0, m .. " accepted")
  goOpen("江湾镇")
  waitFor("遛鸟大爷")
  talk("遛鸟大爷", "大爷，给我讲讲老码头的事吧？")
  assert(stepOf(m) == 1, "the dock worker's story")
  talkAt("鸡鸣岛", "老渔夫", "老人家，您还记得江湾镇的老码头吗？")
  assert(stepOf(m) == 2, "the fisherman's story")
  talkAt("老码头酒吧", "逍遥", "学长，你在这间酒吧喝了多少年了？")
  assert(stepOf(m) == 3, "the philosopher's story")
  goOpen("自习室")
  waitFor("沈佳敏")
  talk("沈佳敏", "三个故事都带回来了。")
  assert(done(m) and InventoryMgr.GetItemNum("老码头") >= 1, m .. " done, the booklet given")
end

-- 寄回家的信封 (L28): the stolen wages, the gossip at the gate, the pickpockets on the platform.
CompanionStory["刘玉琳"] = function()
  local m = "寄回家的信封"
  if done(m) then return end
  atLeast(28)
  talkAt("第一食堂", "刘玉琳", "怎么了？今天打饭手都在抖。")
  assert(stepOf(m) == 0, m .. " accepted")
  talkAt("校门口", "包打听", "夜市里的扒手，你知道是哪路人吗？")
  assert(stepOf(m) == 1, "the pickpockets named")
  fight(m, 2, function() enter("站台") end)
  assert(stepOf(m) == 2, "the pickpockets beaten")
  talkAt("第一食堂", "刘玉琳", "信封拿回来了，你点点。")
  assert(stepOf(m) == 3, "the envelope returned")
  talkAt("快递站", "快递小哥", "寄一封挂号信，要最快的。")
  assert(done(m), m .. " done")
end

-- 照片上的红圈 (L32): 崔雪儿's grandmother, the night in her yard, the middle volume.
CompanionStory["崔雪儿"] = function()
  local m = "照片上的红圈"
  if done(m) then return end
  atLeast(32)
  talkAt("樱园", "崔雪儿", "那张合影，后来你问过奶奶吗？")
  assert(stepOf(m) == 0, m .. " accepted")
  talkAt("江湾镇", "崔月华", "崔奶奶好，雪儿让我来看看您。")
  assert(stepOf(m) == 1, "the grandmother's story")
  -- The masked men come at one in the morning; after a lost fight, the next night.
  fight(m, 2, function() passHours(function() return stepOf(m) >= 2 end, 30) end)
  talkAt("江湾镇", "崔月华", "奶奶，那卷拳谱还在吗？")
  assert(done(m), m .. " done")
end

-- 放下的剑 (L38): 陈秋风's grandfather, the ambush on the snow mountain, the way home.
CompanionStory["陈秋风"] = function()
  local m = "放下的剑"
  if done(m) then return end
  atLeast(38)
  talkAt("武术馆", "陈秋风", "今天怎么不睡了？")
  assert(stepOf(m) == 0, m .. " accepted")
  talkAt("江湾镇", "陈远舟", "陈爷爷，秋风他好像出事了。")
  assert(stepOf(m) == 1, "the grandfather's story")
  fight(m, 2, function() enter("雪山") end)
  assert(stepOf(m) == 2, "the ambush on the mountain beaten")
  talkAt("江湾镇", "陈远舟", "陈爷爷，秋风跟我一起回来了。")
  assert(done(m), m .. " done")
end

-- 第七年的论文 (L42): 逍遥's thesis on the backs of bills, at the bar, the night market, the office.
CompanionStory["逍遥"] = function()
  local m = "第七年的论文"
  if done(m) then return end
  atLeast(42)
  talkAt("老码头酒吧", "逍遥", "学长，今天怎么一口酒都没喝？")
  assert(stepOf(m) == 0, m .. " accepted")
  talkAt("老码头酒吧", "酒保", "逍遥的账单，能借我看看吗？")
  assert(stepOf(m) == 1, "the first chapter")
  fight(m, 2, function() talkAt("夜市", "夜市摊主", "逍遥在您这儿赊过账吧？") end)
  assert(stepOf(m) == 2, "the drunks beaten, the second chapter")
  talkAt("夜市", "吕不奸", "逍遥的最后一页，在你手里吧？")
  assert(stepOf(m) == 3, "the last chapter")
  talkAt("辅导员办公室", "辅导员", "老师，逍遥学长的论文交上来了。")
  assert(done(m), m .. " done")
end

-- 寒山来信 (L48): 岳梦希 hears the old story from 陈远舟 and the abbot, and answers her uncle.
CompanionStory["岳梦希"] = function()
  local m = "寒山来信"
  if done(m) then return end
  atLeast(48)
  talkAt("樱园", "岳梦希", "你最近总是在走神。")
  assert(stepOf(m) == 0, m .. " accepted")
  talkAt("江湾镇", "陈远舟", "陈爷爷，这位是岳梦希，她想听您讲讲当年。")
  assert(stepOf(m) == 1, "陈远舟's story")
  talkAt("大雄宝殿", "佛光寺住持", "大师，萧寒山的事，她想听您亲口说。")
  assert(stepOf(m) == 2, "the abbot's story")
  -- The uncle's men wait by the lake at night only; by day the entry only says so.
  for _ = 1, 24 do
    rested()
    enter("映雪湖")
    if stepOf(m) >= 3 then break end
  end
  assert(stepOf(m) == 3, "the uncle's men answered")
  talkAt("樱园", "岳梦希", "都结束了吗？")
  assert(done(m), m .. " done")
end
