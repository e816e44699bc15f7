-- 任务“补考大作战”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-斑驳的黑板
GameMgr.DailyMission("补考大作战")
-- 0-斑驳的黑板

-- 1-老师
DialogMgr.Say("老师", "黑板擦得不错。来，三道题。")
DialogMgr.Menu({"（写下第一题的答案）"})
DialogMgr.Menu({"（想了想，写下第二题的答案）"})
DialogMgr.Menu({"（咬着笔头，写下第三题的答案）"})
DialogMgr.Say("老师", "……嗯，都算你过了。下次上课别再睡觉。")
DialogMgr.CompleteMission("补考大作战")
-- 1-老师
