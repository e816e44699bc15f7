-- The seven companions' missions by clicks: the main story to 武痴的挑战, then every
-- companion's invitation mission, then every companion's own mission in the order of their
-- levels, each from its offer to its reward.
-- Cheats (script calls a player cannot make), as lib/story_start.lua and lib/companions.lua list
-- them: the player's level is raised before each mission that asks for one (10, 14, then 20 to
-- 48); ten lucky coins for 吕不奸's bet are handed over; the player is a seasoned fighter, so the
-- story battles are won in automatic mode.
include("common")
include("companions")

newGame("林秋")
seasoned()
include("story_start")

for _, who in ipairs({"陈秋风", "岳梦希", "阿靖", "沈佳敏", "崔雪儿", "逍遥", "刘玉琳"}) do
  CompanionInvite[who]()
end

local order = {
  {"阿靖", "松园的猫笼"}, {"沈佳敏", "老码头的故事"}, {"刘玉琳", "寄回家的信封"},
  {"崔雪儿", "照片上的红圈"}, {"陈秋风", "放下的剑"}, {"逍遥", "第七年的论文"},
  {"岳梦希", "寒山来信"},
}
for _, c in ipairs(order) do
  CompanionStory[c[1]]()
  assert(done(c[2]), c[2] .. " is completed")
end

-- The arts the companions taught are the player's now.
for _, art in ipairs({"伏魔棍", "吐纳回气", "满天星", "流云柔剑", "一剑秋风", "空山无招", "漫天箭雨"}) do
  local known, id = false, SkillManager.GetSkillByName(art).Id
  local skills = GameMgr.Player.Skills
  for i = 1, #skills do
    if skills[i].Id == id then known = true end
  end
  assert(known, "the player knows " .. art)
end
