-- The whole main story by clicks, from the title screen to the graduation match: every main
-- mission is offered, accepted, advanced and completed as a player does it (walking into
-- places, talking to people, reading the conversations, waiting hours out by walking), in the
-- order the story gives them. A broken link of the chain fails here.
-- Cheats, because what a player earns between missions is not played here (script calls a
-- player cannot make):
--   * the player's level is set before each mission that asks for one (10, 14, 16, 18, 22, 26,
--     30, 32, 36, 40, 44, 47, 50, 53, 55, 58);
--   * an abalone and two sea cucumbers (鸡鸣岛的潮声) are handed over;
--   * the seasoned fighter's life is restored before each story battle of story_early; from
--     level 32 on (story_late) the fighter is set again with each level, stronger;
--   * the money for 包打听's fragment (5000) is topped up when the purse holds less;
--   * the player's constitution is set to 30 before the graduation match.
include("common")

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
