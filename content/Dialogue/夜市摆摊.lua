-- 任务“夜市摆摊”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 0-夜市摊主
DialogMgr.Narrate("你站在摊位后面，扯着嗓子吆喝。有人讨价还价，有人只看不买，还有个小孩一口气买了五串。")
DialogMgr.Narrate("等摊主拎着货回来，夜市的灯已经灭了一半。")
WorldMgr.AddHour(4)
DialogMgr.Say("夜市摊主", "卖得不错啊！这是工钱，还有两串烤串，尝尝。")
DialogMgr.CompleteMission("夜市摆摊")
-- 0-夜市摊主（完）
