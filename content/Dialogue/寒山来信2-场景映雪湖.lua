-- 映雪湖边，萧寒山的人等着答复（信上约的是夜里，白天来只见钓鱼的人）。
local hour = WorldMgr.Time.Hour
if hour >= 6 and hour < 20 then
  DialogMgr.Narrate("湖边只有几个钓鱼的人，柳树底下空空荡荡。")
  DialogMgr.Say("岳梦希", "信上说的是夜里。天黑了再来吧。")
else
  DialogMgr.Narrate("夜深了，湖面上连一点月光都没有。岸边的柳树下站着几个蒙着脸的人，一动不动，连衣角都不晃一下。")
  DialogMgr.Say("寒山门人", "岳师妹，师父问你：东西在哪儿？")
  DialogMgr.Say("岳梦希", "我不是你们的师妹。")
  DialogMgr.Say("岳梦希", "替我带句话给他：我看清楚了。那头站着的，不是我的仇人。")
  DialogMgr.Say("寒山门人", "师父料到了。他说，要是你说了这句话，就把你带回去。")
  DialogMgr.Say("player", "那得先问问我。")
  DialogMgr.StoryBattle("寒山来信")
end
