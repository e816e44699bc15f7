-- 任务“佛光寺的钟声”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-佛光寺住持
if DialogMgr.CheckItem("木头", 5, true) then
  DialogMgr.AddItem("木头", -5)
  DialogMgr.Say("佛光寺住持", "善哉。贫僧这就请师父们把钟架修好。施主过半日再来听钟。")
  DialogMgr.UpdateMiss("佛光寺的钟声")
  MissionManager.SetTrigger("佛光寺的钟声", "等待时间1", 12)
else
  DialogMgr.Say("佛光寺住持", "五截木头，还差一些。施主不必着急。")
end
-- 0-佛光寺住持

-- 2-佛光寺住持
DialogMgr.Say("佛光寺住持", "钟声响了，山也静了。贫僧无以为谢，传施主一门禅定的功夫。")
DialogMgr.AddGongFaToNpc("佛光禅定", 0)
DialogMgr.CompleteMission("佛光寺的钟声")
-- 2-佛光寺住持
