-- 任务“实验园的草药”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-实验园研究员
if DialogMgr.CheckItemMulti("三七", "金银花", "", "", 2, 3, 0, 0, true) then
  DialogMgr.AddItem("三七", -2)
  DialogMgr.AddItem("金银花", -3)
  DialogMgr.Say("实验园研究员", "样本齐了，品相也好。谢谢你，论文致谢里有你一份。")
  DialogMgr.CompleteMission("实验园的草药")
else
  DialogMgr.Say("实验园研究员", "样本还不够，课题可等不起哦。")
end
-- 0-实验园研究员
