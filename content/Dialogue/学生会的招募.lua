-- 任务“学生会的招募”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 0-王小萌
DialogMgr.Say("王小萌", "学生会？嗯……好吧，我在班群里转一下。")
DialogMgr.Narrate("王小萌推了推眼镜，收下一张传单。")
DialogMgr.AddItem("社团招新传单", -1)
DialogMgr.UpdateMiss("学生会的招募")
-- 0-王小萌（完）

-- 1-篮球队长
DialogMgr.Say("篮球队长", "包在我身上！全队都去！")
DialogMgr.AddItem("社团招新传单", -1)
DialogMgr.UpdateMiss("学生会的招募")
-- 1-篮球队长（完）

-- 2-学生会主席
DialogMgr.Say("学生会主席", "报名的人一下子多了好多，谢谢你！剩下这张传单给我吧。")
DialogMgr.AddItem("社团招新传单", -1)
DialogMgr.CompleteMission("学生会的招募")
-- 2-学生会主席（完）
