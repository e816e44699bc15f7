-- 任务“湖边的钓客”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-湖边钓客
if DialogMgr.CheckItemMulti("草鱼", "鲤鱼", "", "", 3, 2, 0, 0, true) then
  DialogMgr.AddItem("草鱼", -3)
  DialogMgr.AddItem("鲤鱼", -2)
  DialogMgr.Say("湖边钓客", "好好好，这下回家有面子了！")
  DialogMgr.CompleteMission("湖边的钓客")
else
  DialogMgr.Say("湖边钓客", "还差几条呢，不急，我再坐会儿。")
end
-- 0-湖边钓客
