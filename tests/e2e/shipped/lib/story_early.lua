-- The main story from level 16 to 30: the night note, the torn page, the diggers in the pines,
-- the abbot's story and the wolves on the snow mountain.
-- A player rests between missions; here the seasoned fighter's life is restored (seasoned())
-- before each story battle instead, and a lost battle is fought again, as the missions allow.

-- 子时之约: a note under the door of 302, the meeting at the lake at midnight, the roommate.
GameMgr.Player.Level = 16
go("302宿舍")
assert(stepOf("子时之约") == 0, "子时之约 accepted on coming home")
assert(InventoryMgr.GetItemNum("神秘纸条") == 1, "the note found")
seasoned()
go("映雪湖")
-- The meeting is only at 子时 (23 and 0 o'clock); until then the lake is empty. The hour of
-- arrival is the hour the entry was judged at, one before the clock now.
local judged = (WorldMgr.Time.Hour - 1) % 24
if judged ~= 23 and judged ~= 0 then
  assert(stepOf("子时之约") == 0, "nobody at the lake at " .. judged .. " o'clock")
end
-- A lost fight waits for the next night.
assert(passHours(function() return stepOf("子时之约") >= 1 end, 80), "the meeting at midnight")
assert(InventoryMgr.GetItemNum("武功残页") >= 1, "the page left behind")
assert(InventoryMgr.GetItemNum("神秘纸条") == 0, "the note taken back")
local h = WorldMgr.Time.Hour
assert(h == 23 or h == 0 or h == 1, "the battle was at midnight, now " .. h)
go("302宿舍")
talk("林书白", "书白，你认得这张纸吗？")
assert(done("子时之约"), "子时之约 done")
interlude("子时之约")

-- 残页的来历: the librarian, the archive in the stacks, the first cohort's photograph.
GameMgr.Player.Level = 18
go("借阅大厅")
talk("图书管理员", "老师，能帮我看看这页旧纸吗？")
assert(stepOf("残页的来历") == 0, "残页的来历 accepted")
go("书库")
assert(stepOf("残页的来历") == 1, "the archive read")
go("阶梯教室")
talk("学生会主席", "能让我看看武术社第一届的合影吗？")
assert(done("残页的来历"), "残页的来历 done")
interlude("残页的来历")

-- 松林下的铁锹: the park keeper's holes, the poachers at night, the first map fragment.
GameMgr.Player.Level = 22
go("森林公园")
talk("公园管理员", "最近公园里还太平吗？")
assert(stepOf("松林下的铁锹") == 0, "松林下的铁锹 accepted")
go("森林深处")
assert(stepOf("松林下的铁锹") == 1, "the holes seen")
-- The poachers come after dark.
local hour = WorldMgr.Time.Hour
if hour >= 8 and hour <= 16 then assert(not visible("偷猎者"), "no poachers by day") end
assert(passHours(function()
  local hour = WorldMgr.Time.Hour
  return rt.SceneName == "森林深处" and (hour >= 19 or hour <= 5)
end, 40), "night in the deep forest")
for _ = 1, 6 do
  seasoned()
  talk("偷猎者", "大半夜的，你们在这儿挖什么？")
  if stepOf("松林下的铁锹") == 2 then break end
  assert(stepOf("松林下的铁锹") == 1, "a lost fight keeps the mission at the poachers")
end
assert(stepOf("松林下的铁锹") == 2, "the poachers beaten")
assert(InventoryMgr.GetItemNum("藏宝图碎片") >= 1, "the first map fragment")
go("森林公园")
talk("公园管理员", "挖坑的人我收拾了。")
assert(done("松林下的铁锹"), "松林下的铁锹 done")
interlude("松林下的铁锹")

-- 藏经阁的锁: the abbot knows the fragment, tells the founders' story, keeps the door shut.
GameMgr.Player.Level = 26
go("大雄宝殿")
talk("佛光寺住持", "大师，您认得这张图吗？")
assert(stepOf("藏经阁的锁") == 0, "藏经阁的锁 accepted")
go("佛光寺")
assert(stepOf("藏经阁的锁") == 1, "the story told at the library door")
go("大雄宝殿")
talk("佛光寺住持", "大师，藏经阁能让我进去看看吗？")
assert(done("藏经阁的锁"), "藏经阁的锁 done")
interlude("藏经阁的锁")
assert(InventoryMgr.GetItemNum("藏宝图碎片") >= 1, "the fragment kept for later")

-- 雪山之约: the president's home village, the ranger, 白狼王 on the summit, the call a day later.
GameMgr.Player.Level = 30
go("武术馆")
talk("武术社社长", "社长，您找我？")
assert(stepOf("雪山之约") == 0, "雪山之约 accepted")
go("雪山")
assert(stepOf("雪山之约") == 1, "the ranger met")
go("雪山之巅")
-- Alone against the pack a lost fight is possible; the mission waits, and the player tries again.
for _ = 1, 6 do
  seasoned()
  talk("白狼王", "（握紧拳头，迎上前去）")
  if stepOf("雪山之约") == 2 then break end
  assert(stepOf("雪山之约") == 1, "a lost fight keeps the mission at 白狼王")
end
assert(stepOf("雪山之约") == 2, "白狼王 driven off")
assert(passHours(function() return stepOf("雪山之约") >= 3 end, 40), "the ranger called")
go("武术馆")
talk("武术社社长", "社长，雪山的事办妥了。")
assert(done("雪山之约"), "雪山之约 done")
interlude("雪山之约")
