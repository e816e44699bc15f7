-- 任务“流浪狗的烦恼”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 1-宠物店老板
if DialogMgr.CheckItem("宠物饼干", 2, true) then
  DialogMgr.AddItem("宠物饼干", -2)
  DialogMgr.Narrate("你们拿着宠物饼干，一路把大狗小狗都引进了店里。")
  DialogMgr.Say("宠物店老板", "一家子都在这儿了！以后它们就是店里的看门狗。")
  DialogMgr.CompleteMission("流浪狗的烦恼")
else
  DialogMgr.Say("宠物店老板", "空着手可不行，带两包宠物饼干去吧。")
end
-- 1-宠物店老板
