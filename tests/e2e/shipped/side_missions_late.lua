-- The side and repeatable missions from level 20 on, by clicks, each from its offer to its
-- reward: walking to the people and places, talking, reading the conversations through, waiting
-- hours out by walking. Each mission is a list of steps played in order; a broken one fails here
-- with its name.
-- Cheats (script calls a player cannot make): the player is made a seasoned fighter (common's
-- seasoned()); the level each mission asks for is set before it ("level"); the side missions
-- 野猪王的獠牙 and 碳纤维登山杖 follow (野猪下山 and the two monkey missions) are marked done;
-- the herbs 白大夫 asks for (灵芝, 藏红花, 人参) are handed over ("give"), because gathering is
-- not played here.
include("common")

newGame("林秋")
seasoned()
for _, m in ipairs({"野猪下山", "猴子猴孙", "猴王的教训"}) do
  MissionManager.AcceptMission(m, false)
  MissionManager.CompleteMission(m)
end
step(2)

local function talkTo(person, option)
  waitFor(person)
  talk(person, option)
end

local missions = {
  {"野猪王的獠牙", {"level", 20}, {"go", "森林公园"}, {"talk", "公园管理员", "林子里又出什么事了？"},
   {"go", "森林深处"}, {"go", "森林公园"}, {"talk", "公园管理员", "野猪王已经被我赶回深山了。"}},
  {"打铁帮工", {"level", 20}, {"go", "打铁巷"}, {"talk", "铁匠老韩", "韩师傅，铺子里缺人手吗？"},
   {"talk", "铁匠老韩", "我来拉风箱。"},
   {"hours", function() return stepOf("打铁帮工") >= 2 end, 6},
   {"talk", "铁匠老韩", "活儿干完了，韩师傅。"}},
  {"碳纤维登山杖", {"level", 22}, {"go", "城郊"}, {"talk", "登山客", "你的登山杖找回来了吗？"},
   {"go", "森林公园"}, {"talk", "公园管理员", "猴子交出来的东西里，有没有一根登山杖？"}, {"go", "城郊"},
   {"talk", "登山客", "登山杖给你带回来了……一半。"}},
  {"江边的画眉", {"level", 25}, {"go", "江湾镇"}, {"hours", between(5, 11), 24},
   {"talk", "遛鸟大爷", "大爷，今天怎么没听见画眉叫？"}, {"go", "松园"}, {"go", "江湾镇"},
   {"hours", between(5, 11), 24}, {"talk", "遛鸟大爷", "大爷，您的画眉找回来了。"}},
  {"白大夫的药箱", {"level", 27}, {"go", "校医院"}, {"talk", "白大夫", "白大夫，最近伤员很多吗？"},
   {"give", "灵芝", 2}, {"give", "藏红花", 2}, {"give", "人参", 1},
   {"talk", "白大夫", "您要的药材，我采来了。"}},
  {"校园夜巡", {"level", 30}, {"go", "校门口"}, {"talk", "保安老周", "周叔，巡逻要不要搭把手？"},
   {"go", "樱园"}, {"go", "映雪湖"}, {"go", "校门口"},
   {"talk", "保安老周", "周叔，樱园和映雪湖都转过了。"}},
  {"登山客的日出", {"level", 30}, {"go", "城郊"}, {"talk", "登山客", "又迷路了？要去哪儿？"},
   {"go", "雪山"}, {"talk", "护林员", "这位驴友想上山看日出。"}, {"go", "城郊"},
   {"talk", "登山客", "日出看完了，下山吧。"}},
  {"海滨值班", {"level", 35}, {"go", "海滨"}, {"hours", between(7, 15), 24},
   {"talk", "救生员", "今天浪大，要帮忙盯着吗？"}, {"talk", "救生员", "我来替你看一会儿。"},
   {"hours", function() return stepOf("海滨值班") >= 2 end, 6}, {"hours", between(7, 19), 24},
   {"talk", "救生员", "值班时间到了。"}},
  {"酒保的托付", {"level", 40}, {"go", "老码头酒吧"}, {"talk", "酒保", "今晚怎么不擦杯子，发起呆来了？"},
   {"go", "鸡鸣岛"}, {"talk", "老渔夫", "老人家，酒吧的酒保托我给您带了酒。"}, {"go", "老码头酒吧"},
   {"talk", "酒保", "酒送到了，老人家还托我带句话。"}},
  -- The old runner is on the sports ground from five to six in the morning, three mornings.
  {"四十年的跑道", {"level", 45}, {"go", "操场"}, {"hours", between(5, 6), 24},
   {"talk", "晨跑大爷", "大爷，您跑步怎么一点声音都没有？"},
   {"talk", "晨跑大爷", "大爷，今天我跟您跑。"},
   {"check", function() return stepOf("四十年的跑道") == 0 end, "not before the next morning"},
   {"hours", function() return hour() ~= 5 end, 2}, {"hours", between(5, 6), 24},
   {"talk", "晨跑大爷", "大爷，今天我跟您跑。"}, {"hours", function() return hour() ~= 5 end, 2},
   {"hours", between(5, 6), 24}, {"talk", "晨跑大爷", "大爷，我又来了。"}},
  {"飞走的气球", {"level", 50}, {"go", "海上公园"}, {"talk", "卖气球的阿姨", "阿姨，您的气球怎么少了一大半？"},
   {"go", "鸡鸣岛"}, {"talk", "老渔夫", "老人家，桅杆上那串气球是您的？"}, {"go", "海上公园"},
   {"talk", "卖气球的阿姨", "阿姨，气球给您带回来了。"}},
  {"雪线采药", {"level", 50}, {"go", "雪山"}, {"talk", "护林员", "护林站需要帮忙吗？"},
   {"talk", "护林员", "我去雪线下面采药。"},
   {"hours", function() return stepOf("雪线采药") >= 2 end, 6},
   {"talk", "护林员", "药材采回来了，您看看。"}},
  -- The chess ending: the first answer of each move is taken, two good moves of three.
  {"老周的残局", {"level", 57}, {"go", "校门口"}, {"talk", "保安老周", "周叔，今天下一盘？"},
   {"talk", "保安老周", "周叔，残局摆上，我再来。"}},
  {"失物招领", {"level", 55}, {"go", "火车站"}, {"talk", "检票员", "师傅，失物招领处怎么堆成山了？"},
   {"go", "站台"}, {"talk", "车站大叔", "大叔，这个旅行袋是您的吧？"}, {"go", "火车站"},
   {"talk", "检票员", "失主找到了，就是站台上那位大叔。"}},
}

for _, m in ipairs(missions) do
  local name = m[1]
  for i = 2, #m do
    local s = m[i]
    local what = s[1]
    if what == "go" then
      goOpen(s[2])
    elseif what == "talk" then
      talkTo(s[2], s[3])
    elseif what == "give" then
      InventoryMgr.AddItem(s[2], s[3], false)
    elseif what == "level" then
      GameMgr.Player.Level = s[2]
    elseif what == "check" then
      assert(s[2](), name .. ": " .. s[3])
    elseif what == "hours" then
      assert(hoursHere(s[2], s[3] or 24), name .. ": the hours passed (step " .. i - 1 .. ")")
    end
  end
  assert(MissionManager.IsCompleted(name), name .. " is completed")
end
