-- 任务“武痴的挑战”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 1-武痴
DialogMgr.Say("武痴", "不用比了。刚才那几下，我看得清清楚楚。")
DialogMgr.Narrate("武痴抱拳，深深一揖。")
DialogMgr.Say("武痴", "在下服了。以后每月初一，操场见，切磋切磋。")
DialogMgr.CompleteMission("武痴的挑战")
-- 1-武痴（完）
