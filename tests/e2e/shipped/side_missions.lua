-- The side and daily missions by clicks, each from its offer to its reward: walking to the
-- people and places, talking, reading the conversations, waiting hours out by walking, and the
-- chores at the objects. Each mission is a list of steps, played in order; a broken mission
-- fails here with its name.
-- Cheats (script calls a player cannot make): the main missions a side mission needs are
-- marked done; the player is made a seasoned fighter (below) and gets the level or strength a
-- mission asks for; the items a mission asks to hand in (fish, herbs, pelts, coins, thugs'
-- proofs, wood, pancakes, dog biscuits) are handed over, because fishing, gathering and drops
-- are not played here. The delivery with its random receivers ("使命必达") is left out.
include("common")
local rt = GameMgr.RtData

-- Unlike common's, this one also closes a book a conversation opens.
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
    -- A book a conversation opens is closed once read.
    if UIMgr.IsWndOpen("BookWindow") and not DialogMgr.IsBusy() then
      key("Escape")
      step(2)
    end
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

newGame("林秋")
-- Cheat: a seasoned fighter (common's seasoned()), so the story battles are won in automatic mode.
seasoned()

local function walkClick(label)
  click(label)
  step(2)
  assert(readThrough(), "the conversation on entering ends")
end
-- Places and people with opening hours: out and back in until the entry shows.
local function waitFor(label)
  local here = rt.SceneName
  for _ = 1, 20 do
    if canClick(label) then return end
    walkClick("返回")
    walkClick(here)
  end
  assert(canClick(label), label .. " shows at some hour; clickable: " .. table.concat(clickable(), ","))
end
local function go(target)
  local line = chain(target)
  local onLine = {}
  for i, n in ipairs(line) do onLine[n] = i end
  for _ = 1, 10 do
    if onLine[rt.SceneName] then break end
    walkClick("返回")
  end
  for i = onLine[rt.SceneName] + 1, #line do
    waitFor(line[i])
    walkClick(line[i])
  end
  assert(rt.SceneName == target, "at " .. target .. ", not " .. rt.SceneName)
end
-- Walks out and back in, an hour each, until `done` holds.
local function passHours(done, limit)
  local here = rt.SceneName
  for _ = 1, limit * 2 do
    if rt.SceneName == here and done() then return true end
    if rt.SceneName == here then walkClick("返回") else walkClick(here) end
  end
  return rt.SceneName == here and done()
end
local function talk(person, option, button)
  waitFor(person)
  click(person)
  step(2)
  click(button or "对话")
  step(3)
  assert(visible(option), person .. " offers: " .. option)
  click(option)
  step(3)
  assert(readThrough(), "the talk with " .. person .. " ends")
end

for _, m in ipairs({"新生报到", "武术社招新", "樱园的小偷"}) do
  MissionManager.AcceptMission(m, false)
  MissionManager.CompleteMission(m)
end
step(2)

local missions = {
  {"包打听", {"go", "校门口"}, {"give", "煎饼果子", 1},
   {"talk", "包打听", "你怎么什么都知道？"}, {"talk", "包打听", "煎饼果子给你带来了。"}},
  {"湖边的钓客", {"level", 3}, {"go", "映雪湖"}, {"talk", "湖边钓客", "老师傅，今天收获怎么样？"},
   {"give", "草鱼", 3}, {"give", "鲤鱼", 2}, {"talk", "湖边钓客", "鱼给您带来了。"}},
  {"沈佳敏的笔记", {"level", 4}, {"go", "自习室"}, {"hours", between(8, 17)},
   {"talk", "沈佳敏", "你在找什么？看起来很着急。"}, {"go", "借阅大厅"}, {"go", "图书馆"},
   {"go", "自习室"}, {"hours", between(8, 17)}, {"talk", "沈佳敏", "你的笔记本，是这本吗？"}},
  {"学生会的招募", {"go", "阶梯教室"}, {"talk", "学生会主席", "学生会在招志愿者吗？"},
   {"talk", "王小萌", "学习委员，学生会的活动了解一下？"}, {"go", "篮球场"},
   {"talk", "篮球队长", "队长，帮忙在队里宣传一下呗。"}, {"go", "阶梯教室"},
   {"talk", "学生会主席", "传单都发出去了。"}},
  {"校史里的秘密", {"level", 10}, {"talk", "学生会主席", "校庆展览还缺什么吗？"}, {"go", "书库"},
   {"go", "阶梯教室"}, {"talk", "学生会主席", "校史里夹着一张老照片。"}},
  {"晨跑打卡", {"go", "武术馆"}, {"talk", "武术社社长", "晨跑打卡？算我一个。"}, {"go", "操场"},
   {"go", "篮球场"}},
  {"新开的宠物店猫", {"go", "宠物店"}, {"talk", "宠物店老板", "老板，店里是不是少了只猫？"},
   {"go", "松园"}, {"talk", "四号楼", "四号楼，跟我回去吧。"}, {"go", "宠物店"},
   {"talk", "宠物店老板", "四号楼找回来了。"}},
  {"流浪狗的烦恼", {"talk", "宠物店老板", "篮球场那边的流浪狗，您知道吗？"}, {"go", "篮球场"},
   {"go", "宠物店"}, {"give", "宠物饼干", 2},
   {"talk", "宠物店老板", "宠物饼干带来了，狗狗们就交给您了。"}},
  {"我就是管不住手混混", {"level", 13}, {"go", "商业街"}, {"talk", "商业街老板", "老板，您脸色不太好啊？"},
   {"talk", "商业街老板", "那两个人往哪边跑了？"}, {"talk", "商业街老板", "东西追回来了。"}},
  {"澡堂风云", {"level", 13}, {"go", "澡堂"}, {"talk", "澡堂老板", "老板，怎么愁眉苦脸的？"},
   {"give", "澡堂小混混证明", 3}, {"talk", "澡堂老板", "那几个混混我已经收拾了。"}},
  {"吕不奸的赌约", {"go", "夜市"}, {"talk", "吕不奸", "吕老板，听说你在和人打赌？"},
   {"give", "幸运币", 10}, {"talk", "吕不奸", "十枚幸运币，一枚不少。"}},
  {"夜市摆摊", {"talk", "夜市摊主", "老板，今晚生意忙不忙？"}, {"talk", "夜市摊主", "今晚我来帮你看摊。"}},
  {"实验园的草药", {"go", "生态实验园"}, {"talk", "实验园研究员", "你们在研究什么草药？"},
   {"give", "三七", 2}, {"give", "金银花", 3}, {"talk", "实验园研究员", "您要的草药采到了。"}},
  {"野猪下山", {"level", 15}, {"go", "森林公园"}, {"talk", "公园管理员", "菜地怎么被拱成这样了？"},
   {"give", "野猪皮", 3}, {"talk", "公园管理员", "野猪皮带来了。"}},
  {"猴子猴孙", {"go", "森林深处"}, {"go", "森林公园"},
   {"talk", "鬼祟的猴子", "把抢走的东西还回来！"}},
  {"猴王的教训", {"level", 19}, {"go", "森林深处"},
   {"hours", function() return MissionManager.GetMissonSave("猴子猴孙").CompleteTime >= 48 end, 60},
   {"go", "森林深处"}, {"go", "森林公园"}, {"talk", "鬼祟的猴子", "又是你！这次叫来帮手了？"}},
  {"佛光寺的钟声", {"go", "大雄宝殿"}, {"talk", "佛光寺住持", "大师，寺里的钟怎么不响了？"},
   {"give", "木头", 5}, {"talk", "佛光寺住持", "大师，木头运来了。"},
   {"hours", function() return MissionManager.GetStep("佛光寺的钟声") >= 2 end, 20},
   {"talk", "佛光寺住持", "大师，钟声又响了。"}},
  {"邻居的噪音", {"go", "男生宿舍楼"}, {"talk", "舍管阿姨", "阿姨，隔壁宿舍半夜总有怪声……"},
   {"go", "宿舍走廊"}, {"hours", between(22, 4), 30}, {"talk", "邻居", "半夜咚咚响的，是你吧？"},
   {"go", "男生宿舍楼"}, {"talk", "舍管阿姨", "阿姨，怪声的事弄清楚了。"}},
  {"食堂帮厨", {"go", "第一食堂"}, {"hours", between(6, 17), 30},
   {"talk", "食堂大师傅", "师傅，后厨缺人手吗？"}, {"talk", "食堂大师傅", "我来帮忙洗菜切菜。"},
   {"hours", function() return MissionManager.GetStep("食堂帮厨") >= 2 end, 10},
   {"hours", between(6, 20), 30}, {"talk", "食堂大师傅", "活儿都干完了。"}},
  {"图书馆夜话", {"level", 12}, {"go", "借阅大厅"}, {"talk", "图书管理员", "有什么需要帮忙的吗？"},
   {"go", "书库"}, {"chore", "书架", "整理杂书", 5}, {"go", "借阅大厅"},
   {"talk", "图书管理员", "听说图书馆晚上闹鬼？"}, {"give", "图书馆小混混证明", 3},
   {"talk", "图书管理员", "闹鬼的家伙已经被我赶走了。"}},
  {"破碎的合影", {"go", "樱园"}, {"talk", "崔雪儿", "你手里拿着的是什么？"},
   {"talk", "崔雪儿", "让我试着把它拼起来。"}, {"puzzle"}},
  {"校园擂台赛", {"level", 15}, {"force", 15}, {"go", "武术馆"},
   {"talk", "武术社社长", "这周的擂台赛，我想报名。"}, {"talk", "武术社社长", "我准备好上台了。"},
   {"key", "Escape"}, {"hours", function() return MissionManager.IsCompleted("校园擂台赛") end, 12}},
  {"小混混的末日", {"level", 19}, {"go", "武术馆"}, {"talk", "孙不群", "孙师兄，最近校园治安怎么样？"},
   {"proofs"}, {"talk", "孙不群", "您要的证明，我都带来了。"}},
  {"补考大作战", {"go", "国术课教室"}, {"talk", "老师", "老师，我想申请补考。"},
   {"chore", "斑驳的黑板", "擦黑板", 10}, {"talk", "老师", "黑板擦完了，可以补考了吗？"}},
}

local doneByChore = {["整理杂书"] = true}
for _, m in ipairs(missions) do
  local name = m[1]
  for i = 2, #m do
    local s = m[i]
    local what = s[1]
    if what == "go" then
      go(s[2])
    elseif what == "talk" then
      talk(s[2], s[3])
    elseif what == "give" then
      InventoryMgr.AddItem(s[2], s[3], false)
    elseif what == "puzzle" then
      solvePuzzle(name)
    elseif what == "proofs" then
      -- The two proofs the set-up asked for, and how many: triggers 1 to 4 after the limit.
      local first, second = MissionManager.GetTriggerKey(name, 1), MissionManager.GetTriggerKey(name, 3)
      local n1, n2 = tonumber(MissionManager.GetTriggerKey(name, 2)), tonumber(MissionManager.GetTriggerKey(name, 4))
      assert(first ~= second and n1 and n2 and n2 > n1, name .. ": two proofs, more of the second")
      InventoryMgr.AddItem(first, n1, false)
      InventoryMgr.AddItem(second, n2, false)
    elseif what == "force" then
      GameMgr.Player.Force = s[2]
    elseif what == "key" then
      key(s[2])
      step(3)
    elseif what == "level" then
      GameMgr.Player.Level = s[2]
    elseif what == "hours" then
      assert(passHours(s[2], s[3] or 24), name .. ": the hours passed")
    elseif what == "chore" then
      for n = 1, s[4] do
        talk(s[2], s[3], "互动")
        wait(11)
        assert(readThrough(), name .. ": the chore's lines end")
      end
    end
  end
  assert(MissionManager.IsCompleted(name), name .. " is completed")
end
assert(MissionManager.IsCompleted("整理杂书"), "the library chore is completed")
