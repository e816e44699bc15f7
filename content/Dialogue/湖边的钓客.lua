-- 任务“湖边的钓客”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 0-湖边钓客
if DialogMgr.CheckItemMulti("草鱼", "鲤鱼", "", "", 3, 2, 0, 0, true) then
  DialogMgr.AddItem("草鱼", -3)
  DialogMgr.AddItem("鲤鱼", -2)
  DialogMgr.Say("湖边钓客", "好鱼！这下回家有面子了。这根新鱼竿送你，我用不上。")
  DialogMgr.CompleteMission("湖边的钓客")
else
  DialogMgr.Say("湖边钓客", "三条草鱼、两条鲤鱼，少一条都不行。")
end
-- 0-湖边钓客（完）
