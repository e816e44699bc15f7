-- 任务“雪山之约”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 1-白狼王
DialogMgr.Narrate("山口的岩石上，一头大如牛犊的白狼缓缓站了起来。它只有一只眼睛，那只眼睛一眨不眨地盯着你。")
DialogMgr.Narrate("风雪里，一双又一双绿莹莹的眼睛从四面亮起来，狼群无声地围了上来。")
DialogMgr.Say("白狼王", "嗷呜——！")
DialogMgr.StoryBattle("雪山之约")
-- 1-白狼王

-- 3-武术社社长
DialogMgr.Say("武术社社长", "表叔给我打电话了，说你干得漂亮。村里给你留了一挂腊肉，让我转交。")
DialogMgr.Say("player", "社长，山顶上那个黑衣人……")
DialogMgr.Say("武术社社长", "他也跟我说了。")
DialogMgr.Narrate("社长沉默了一会儿，把手里的毛巾叠了又叠。")
DialogMgr.Say("武术社社长", "我不知道那是什么人，也不问你在查什么。我只说一句：有什么事，武术社的人不会让你一个人扛。")
DialogMgr.Say("武术社社长", "……嗯。这次，不错。")
DialogMgr.Narrate("社长说完就转过身去，你却看见他嘴角翘了一下。")
DialogMgr.CompleteMission("雪山之约")
-- 3-武术社社长
