-- The main story from level 32 to the graduation match: the water gang, the three pieces of the
-- map, the island and its pirates, the sutra hall, the snow line, the man on the summit and the
-- final duel against him.

-- Cheat: the level a mission asks for, and a fighter seasoned for it: the story battles from
-- here on are fought by the player alone in automatic mode against enemies of level 42 to 60,
-- so life, attack and defence are set well above what the early missions need.
local function levelTo(level)
  GameMgr.Player.Level = level
  seasoned()
  local p = GameMgr.Player
  p.MaxHp, p.Attack, p.Defend = 200000, 30000, 8000
  p.Hp = 200000
end

-- People who keep hours are waited for where they stand.
local function waitFor(person)
  assert(passHours(function() return visible(person) end, 30), person .. " came")
end

-- 水鬼帮: the lifeguard's trouble, the gang at the sea park, the second fragment.
levelTo(32)
go("海滨")
waitFor("救生员")
talk("救生员", "你这哨子怎么吹得有气无力的？")
assert(stepOf("水鬼帮") == 0, "水鬼帮 accepted")
local pieces = InventoryMgr.GetItemNum("藏宝图碎片")
go("海上公园")
assert(stepOf("水鬼帮") == 1, "the gang beaten")
assert(InventoryMgr.GetItemNum("藏宝图碎片") == pieces + 1, "the second fragment found on them")
go("海滨")
waitFor("救生员")
talk("救生员", "水鬼帮那几个，以后不会来了。")
assert(done("水鬼帮"), "水鬼帮 done")
interlude("水鬼帮")

-- 三片藏宝图: the third fragment bought from 包打听, the three glued together in the bookshop.
levelTo(36)
go("校门口")
talk("包打听", "你消息灵通，听没听说过第三片藏宝图？")
assert(stepOf("三片藏宝图") == 0, "三片藏宝图 accepted")
if GameMgr.Player.Money < 5000 then GameMgr.Player.Money = 5000 end
local purse = GameMgr.Player.Money
talk("包打听", "钱我带来了，碎片给我吧。")
assert(stepOf("三片藏宝图") == 1 and GameMgr.Player.Money == purse - 5000, "the fragment bought")
assert(InventoryMgr.GetItemNum("藏宝图碎片") == 3, "three fragments: the pines', the gang's, this one")
go("书店")
talk("书店老板", "老板，能帮我把这三片拼起来吗？")
assert(done("三片藏宝图"), "三片藏宝图 done")
interlude("三片藏宝图")
assert(InventoryMgr.GetItemNum("鸡鸣岛藏宝图") == 1 and InventoryMgr.GetItemNum("藏宝图碎片") == 0,
       "the three pieces became the map")

-- 鸡鸣岛的潮声: the old fisherman's meal, two days of storm, the inner art, the pirates' warning.
levelTo(40)
go("鸡鸣岛")
assert(stepOf("鸡鸣岛的潮声") == 0, "鸡鸣岛的潮声 accepted on the island")
InventoryMgr.AddItem("鲍鱼", 1, false)
InventoryMgr.AddItem("海参", 2, false)
talk("老渔夫", "老人家，您要的东西我带来了。")
assert(stepOf("鸡鸣岛的潮声") == 1, "the meal cooked")
assert(passHours(function() return stepOf("鸡鸣岛的潮声") >= 2 end, 70), "the storm passed")
go("鸡鸣岛")
talk("老渔夫", "潮水退了，您要教我的是什么？")
assert(done("鸡鸣岛的潮声"), "鸡鸣岛的潮声 done")
interlude("鸡鸣岛的潮声")

-- 海匪上岛: the fisherman's news on landing, the diggers at the old pier.
levelTo(44)
walkClick("返回")
go("鸡鸣岛")
assert(stepOf("海匪上岛") == 0, "海匪上岛 accepted on landing")
go("渔村码头")
assert(stepOf("海匪上岛") == 1, "the diggers driven off")
go("鸡鸣岛")
talk("老渔夫", "老人家，码头那边的海匪打发走了。")
assert(done("海匪上岛"), "海匪上岛 done")
interlude("海匪上岛")

-- 海匪头子: the boss at the pier with the iron box; the lower volume.
levelTo(47)
talk("老渔夫", "那个海匪头子，到底是什么来头？")
assert(stepOf("海匪头子") == 0, "海匪头子 accepted")
go("渔村码头")
if stepOf("海匪头子") == 0 then
  local h = WorldMgr.Time.Hour
  assert(h >= 5 and h < 19, "by day the boss is away")
  assert(passHours(function() return stepOf("海匪头子") >= 1 end, 30), "the boss met after dark")
end
assert(stepOf("海匪头子") == 1, "the boss beaten")
assert(InventoryMgr.GetItemNum("望川拳谱·下卷") == 1, "the lower volume in the box")
go("鸡鸣岛")
talk("老渔夫", "箱子拿回来了，您认得它吗？")
assert(done("海匪头子"), "海匪头子 done")
interlude("海匪头子")

-- 时候到了: the abbot opens the sutra hall; the upper volume and 陈远舟's letter.
levelTo(50)
go("大雄宝殿")
talk("佛光寺住持", "大师，这是从鸡鸣岛的铁箱子里取出来的。")
assert(stepOf("时候到了") == 0, "时候到了 accepted")
assert(WorldMgr.GetRtScene("藏经阁").Unlocked, "the sutra hall unlocked")
go("藏经阁")
assert(stepOf("时候到了") == 1, "the sutra hall opened")
assert(InventoryMgr.GetItemNum("望川拳谱·上卷") == 1 and InventoryMgr.GetItemNum("陈远舟的信") == 1,
       "the upper volume and the letter")
go("大雄宝殿")
talk("佛光寺住持", "大师，信我看完了。")
assert(done("时候到了"), "时候到了 done")
interlude("时候到了")

-- 雪线之上: the ranger's red flags, the ice bear, the summit.
levelTo(53)
go("雪山")
talk("护林员", "我要去雪线上面，去山顶。")
assert(stepOf("雪线之上") == 0, "雪线之上 accepted")
go("雪山之巅")
assert(stepOf("雪线之上") == 1, "the bear beaten, the summit reached")
go("雪山")
talk("护林员", "冰熊睡回去了，山顶上有人来过。")
assert(done("雪线之上"), "雪线之上 done")
interlude("雪线之上")

-- 雪山之巅的黑衣人: by night on the summit the man in black unmasks and challenges.
levelTo(55)
talk("护林员", "山顶上那盏灯，今晚还会亮吗？")
assert(stepOf("雪山之巅的黑衣人") == 0, "雪山之巅的黑衣人 accepted")
local function night() return WorldMgr.Time.Hour < 4 end
go("雪山之巅")
if stepOf("雪山之巅的黑衣人") == 0 then
  assert(not night(), "by day the summit is empty")
  assert(passHours(function() return stepOf("雪山之巅的黑衣人") >= 1 end, 30), "met him by night")
end
go("武术馆")
talk("武术社社长", "社长，有人要在毕业擂台上跟我打一场。")
assert(done("雪山之巅的黑衣人"), "雪山之巅的黑衣人 done")
interlude("雪山之巅的黑衣人")

-- 毕业擂台: the constitution of 30, the duel against 萧寒山, the 拳谱 whole, the farewell.
levelTo(58)
GameMgr.Player.Strength = 30
talk("武术社社长", "社长，毕业擂台我想上。")
assert(stepOf("毕业擂台") == 0, "毕业擂台 accepted")
talk("武术社社长", "我准备好了。")
assert(stepOf("毕业擂台") == 1, "ready for the match")
-- Cheat: a first try with a player of no strength at all, so the duel is lost; a lost duel keeps
-- the mission, and the next walk into the hall fights it again.
do
  local p = GameMgr.Player
  p.MaxHp, p.Hp, p.Attack, p.Defend = 1, 1, 1, 0
end
walkClick("返回")
go("武术馆")
assert(stepOf("毕业擂台") == 1 and not done("毕业擂台"), "the lost duel keeps the mission")
levelTo(58)
GameMgr.Player.Strength = 30
walkClick("返回")
go("武术馆")
assert(stepOf("毕业擂台") == 2, "the duel won")
assert(InventoryMgr.GetItemNum("望川拳谱") == 1 and InventoryMgr.GetItemNum("望川拳谱·上卷") == 0 and
       InventoryMgr.GetItemNum("望川拳谱·下卷") == 0, "the three volumes joined")
local summit = WorldMgr.GetRtScene("雪山之巅")
for i = 1, #summit.Contents do
  if summit.Contents[i].Name == "黑衣蒙面人" then
    assert(not summit.Contents[i].Show, "萧寒山 has left the summit")
  end
end
talk("武术社社长", "社长，谢谢您这一年的照顾。")
assert(done("毕业擂台"), "毕业擂台 done: the main story is over")
interlude("毕业擂台")
