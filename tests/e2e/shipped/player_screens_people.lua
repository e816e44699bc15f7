-- The people screens of the bottom bar played with clicks and typed text: the character screen
-- and its carousel, the party with its tabs and its four buttons, skills and inner arts (a
-- companion forgets a skill and gets the points back), the schedule and a book read page by
-- page and by jumping. Shots of every screen at two window sizes.

include("common")
assert(visible("版本:0.11"), "the program opens on the title screen")
newGame("林秋")
assert(not DialogMgr.IsBusy(), "the opening is over")

-- Set-up by bindings: a companion who knows a skill, and no skill points anywhere.
local friend = CompanionMgr.AddCompanion("陈秋风", true, false)
assert(friend, "陈秋风 joined")
SkillManager.AddSkill("开碑掌", false, false, friend.Npc)
for i = 1, #friend.Npc.Skills do
  if friend.Npc.Skills[i].Id == SkillManager.GetSkillByName("开碑掌").Id then
    friend.Npc.Skills[i].Level = 2  -- two levels bought, so forgetting gives points back
  end
end
SkillManager.AddGF("江湖心法", false, friend.Npc)
friend.Npc.SkillPoint = 0
GameMgr.Player.SkillPoint = 0
local friendSkills = #friend.Npc.Skills
InventoryMgr.AddEquip(InventoryMgr.GenerateEquip("木剑", 0, ""), false, -1)
step(120)  -- the joining line has gone

local function checked_state()
  local s = state()
  assert(s ~= nil and #s > 0, "a game runs")
  return s
end

local function shots(name)
  shot("people-" .. name .. "-1600x900", 1600, 900)
  shot("people-" .. name .. "-1280x720", 1280, 720)
end

local function close()
  click("关闭")
  step(20)
end

-- 人物: the player first, every field of the table, five empty slots.
click("人物")
step(30)
for _, text in ipairs({"无称号", "等级", "经验", "生命", "内力", "体力", "善恶", "名声", "阴阳",
                       "攻击", "防御", "速度", "命中", "暴伤", "暴击", "闪避", "拳掌", "刀剑",
                       "远程", "棍棒", "暗器", "内功", "医术", "毒术", "体质", "力量", "灵敏",
                       "魅力", "悟性", "武器", "衣服", "鞋", "饰品", "其他", "未装备"}) do
  assert(visible(text), "the character screen shows " .. text)
end
assert(visible(GameMgr.Player.Description), "the player is shown first")
checked_state()
shots("character")
-- A press on the companion in the carousel brings it to the centre and shows it.
click("陈秋风")
step(60)
assert(visible(friend.Npc.Description), "the companion is shown after its press")
shots("character-companion")

-- The companion's weapon slot opens the equipment bag on its weapons; a piece put on there is
-- worn by the companion, and the same slot takes it off again.
local function sword()
  for _, slot in ipairs(GameMgr.Player.Backpack.EquipSlots) do
    if slot.Equip.Name == "木剑" then return slot.Equip end
  end
  return nil
end
local wornBy = '"EquipNpcId":' .. friend.Npc.Id
assert(sword() and sword().EquipNpcId == -1, "the sword is in the bag, worn by nobody")
clicknode("Slot武器")
step(5)
assert(visible("木剑"), "the bag lists the weapons")
assert(not visible("全部"), "the bag in character mode hides its tabs")
shots("character-equip-bag")
click("木剑")
step(2)
assert(visible("装  备"), "a piece nobody wears offers 装  备")
click("装  备")
step(5)
assert(not visible("选择要装备武器的角色"), "the slot's person is asked for no more")
assert(sword().EquipNpcId == friend.Npc.Id, "the companion wears the sword")
assert(checked_state():find(wornBy, 1, true), "the companion wears it in the state")
assert(visible("木剑"), "the slot shows the sword")
shots("character-equip-worn")
clicknode("Slot武器")
step(5)
click("木剑")
step(2)
assert(visible("卸  下"), "a worn piece offers 卸  下")
click("卸  下")
step(5)
assert(sword().EquipNpcId == -1, "nobody wears the sword")
assert(not checked_state():find(wornBy, 1, true), "nobody wears it in the state")
close()
assert(visible(friend.Npc.Description), "back on the companion's screen")
close()

-- 队伍: tabs in order, the detail, the party toggle and the ways on.
click("队伍")
step(30)
assert(visible("出战") and visible("Lv"), "the party lists who fights")
shots("party")
click("男")
step(5)
click("女")
step(5)
click("全部")
step(5)
click("陈秋风")
step(5)
assert(visible(friend.Npc.Description), "the detail shows the companion")
click("出战/休息")
step(5)
assert(not CompanionMgr.GetCompanion("陈秋风").IsEquiped, "the companion rests")
assert(checked_state():find('"IsEquiped"') ~= nil)
click("出战/休息")
step(5)
assert(CompanionMgr.GetCompanion("陈秋风").IsEquiped, "the companion fights again")

-- The companion's skills, every tab in order, and forgetting.
click("技能")
step(30)
assert(visible("开碑掌"), "the companion's skill is listed")
for _, tab in ipairs({"拳掌", "刀剑", "远程", "棍棒", "暗器", "内功", "全部"}) do
  click(tab)
  step(3)
end
assert(visible("开碑掌") and visible("武学点数:0"))
shots("skills")
click("开碑掌")
step(20)
assert(visible("当前等级:2/"), "the action window shows the level")
shots("skill-action")
click("详  情")
step(20)
assert(visible("消耗:"), "the detail view shows the cost")
shots("skill-detail")
close()
click("遗  忘")
step(10)
assert(visible("你确定要遗忘技能:"), "forgetting asks first")
click("确定")
step(20)
assert(#friend.Npc.Skills == friendSkills - 1, "the companion forgot the skill")
assert(friend.Npc.SkillPoint > 0, "the companion got its points back")
assert(GameMgr.Player.SkillPoint == 0, "the player got nothing back")
assert(not visible("当前等级:2/"), "the action window closed")
checked_state()
close()

-- The companion's inner arts and its character screen from the party.
click("功法")
step(30)
assert(visible("运行功法") and visible("江湖心法"))
click("江湖心法")
step(20)
click("装  备")
step(5)
assert(friend.Npc.GongFaEquiped == SkillManager.GetGFByName("江湖心法").Id, "the art is in use")
assert(visible("卸  下"))
close()
assert(visible("升级所需:") or visible("已满级"), "the panel of the art in use")
shots("arts")
close()
click("详细信息")
step(60)
assert(visible(friend.Npc.Description), "details open on the companion")
close()
close()

-- The bar opens the skills and arts of the player.
click("技能")
step(30)
assert(visible(GameMgr.Player.Name), "the skill list shows the player")
close()
click("功法")
step(30)
close()

-- 日程: the tabs in order and an activity's effects.
click("日程")
step(30)
for _, tab in ipairs({"工作", "学习", "运动", "娱乐", "全部"}) do
  click(tab)
  step(3)
end
click("食堂打工")
step(5)
assert(visible("金钱+60"), "the effects of the activity")
shots("schedule")
close()

-- The same catalogue and shelf as scripts see them.
local sport = ScheduleMgr.GetAvailableSchedules(2, false)
assert(#sport > 0, "sport activities are listed")
for i = 1, #sport do assert(sport[i].Type == 2, sport[i].Name .. " is a sport") end
assert(ScheduleMgr.GetSchedule("食堂打工").Name == "食堂打工")
assert(ScheduleMgr.GetSchedule("没有这项") == nil)
assert(OtherMgr.HaveBook("望川大学校史") and not OtherMgr.HaveBook("../InternalData"))
assert(OtherMgr.GetRandomQuality ~= nil, "the other rules of OtherMgr stay")

-- A book: opened by its rule, then read by the buttons and the page field.
OtherMgr.ReadBook("望川大学校史")
step(2)
assert(visible("加载中……"), "the book loads")
step(10)
assert(visible("/3"), "three pages")
shots("book")
click("上一页")
step(2)
assert(visible("当前为第一页！"))
click("下一页")
step(2)
click("下一页")
step(2)
click("下一页")
step(2)
assert(visible("当前为最后一页！"))
local function jump(text)
  clicknode("PageInput")
  key("End")
  for _ = 1, 12 do key("Backspace") end
  typetext(text)
  key("Return")
  step(2)
end
jump("1")
assert(visible("第一章"), "page 1 again")
jump("4")
assert(visible("超过最大页数！"))
jump("0")
assert(visible("请输入有效页数！"))
jump("2")
assert(not visible("第一章"), "page 2")
checked_state()
close()
