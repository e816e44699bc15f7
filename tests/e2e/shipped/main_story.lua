-- The whole story by clicks, from the title screen to the graduation match: every main mission,
-- every companion's invitation and every companion's own mission is offered, accepted, advanced
-- and completed as a player does it (walking into places, talking to people, reading the
-- conversations, waiting hours out by walking), in the order the story gives them: the
-- companions' missions come when the main story reaches their level. A broken link of the chain
-- fails here.
-- Cheats, because what a player earns between missions is not played here (script calls a
-- player cannot make):
--   * the player's level is set before each mission that asks for one (10, 14, 16, 18, 22, 26,
--     30, 32, 36, 40, 44, 47, 50, 53, 55, 58);
--   * an abalone and two sea cucumbers (鸡鸣岛的潮声) are handed over;
--   * the seasoned fighter's life is restored before each story battle of story_early; from
--     level 32 on (story_late) the fighter is set again with each level, stronger;
--   * the money for 包打听's fragment (5000) is topped up when the purse holds less;
--   * the player's constitution is set to 30 before the graduation match;
--   * as lib/companions.lua lists: ten lucky coins for 吕不奸's bet, life and inner force
--     refilled before a companion's story battle.
include("common")
include("companions")

-- The companions' invitations once the club has taken the player in and 武痴 is beaten, and
-- each companion's own story when the main story reaches its level.
local function companions(...)
  local plays = {}
  for _, who in ipairs({...}) do
    table.insert(plays, function() CompanionStory[who]() end)
  end
  return plays
end
Interludes["武痴的挑战"] = {}
for _, who in ipairs({"陈秋风", "岳梦希", "阿靖", "沈佳敏", "崔雪儿", "逍遥", "刘玉琳"}) do
  table.insert(Interludes["武痴的挑战"], function() CompanionInvite[who]() end)
end
Interludes["残页的来历"] = companions("阿靖")
Interludes["松林下的铁锹"] = companions("沈佳敏")
Interludes["藏经阁的锁"] = companions("刘玉琳")
Interludes["水鬼帮"] = companions("崔雪儿")
Interludes["三片藏宝图"] = companions("陈秋风")
Interludes["鸡鸣岛的潮声"] = companions("逍遥")
Interludes["海匪头子"] = companions("岳梦希")

-- A script's include takes plain names only.
assert(not pcall(include, "../main_story"), "include refuses a path")

newGame("林秋")
seasoned()
include("story_start")
include("story_early")
include("story_late")

-- Every main mission is done, and the mission window lists them as such.
click("任务")
step(4)
click("已完成")
step(3)
-- The list is longer than the window: it is dragged a screen up until the mission shows.
local function listed(m)
  for _ = 1, 20 do
    if visible(m) then return true end
    local rows = {}
    for _, label in ipairs(clickable()) do
      if label:match("^%[") then table.insert(rows, label) end
    end
    if #rows < 2 then return false end
    drag(rows[#rows], rows[1])
    step(30)
  end
  return visible(m)
end
for _, m in ipairs({"新生报到", "武术社招新", "火车情侣的请求", "樱园的小偷", "武痴的挑战",
                    "子时之约", "残页的来历", "松林下的铁锹", "藏经阁的锁", "雪山之约",
                    "水鬼帮", "三片藏宝图", "鸡鸣岛的潮声", "海匪上岛", "海匪头子", "时候到了",
                    "雪线之上", "雪山之巅的黑衣人", "毕业擂台"}) do
  assert(done(m), m .. " is completed")
  assert(listed(m), m .. " is in the completed tab")
end
for _, m in ipairs({"新开的宠物店猫", "沈佳敏的笔记", "破碎的合影", "吕不奸的赌约", "食堂帮厨",
                    "松园的猫笼", "老码头的故事", "寄回家的信封", "照片上的红圈", "放下的剑",
                    "第七年的论文", "寒山来信"}) do
  assert(done(m), m .. " (a companion's mission) is completed")
end
