-- 任务“学生会的招募”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-王小萌
DialogMgr.Say("王小萌", "学生会的活动？我看看……嗯，我帮你在班群里转一下。")
DialogMgr.Narrate("王小萌推了推眼镜，把传单夹进了笔记本。")
DialogMgr.AddItem("社团招新传单", -1)
DialogMgr.UpdateMiss("学生会的招募")
-- 0-王小萌

-- 1-篮球队长
DialogMgr.Say("篮球队长", "志愿者？没问题，我们全队都去！")
DialogMgr.AddItem("社团招新传单", -1)
DialogMgr.UpdateMiss("学生会的招募")
-- 1-篮球队长

-- 2-学生会主席
DialogMgr.Say("学生会主席", "报名的人比去年多了一倍！剩下那张传单给我吧，我贴到公告栏去。")
DialogMgr.AddItem("社团招新传单", -1)
DialogMgr.CompleteMission("学生会的招募")
-- 2-学生会主席
