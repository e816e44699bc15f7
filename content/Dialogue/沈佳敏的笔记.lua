-- 任务“沈佳敏的笔记”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 1-沈佳敏
DialogMgr.Say("沈佳敏", "就是它！太谢谢你了！")
DialogMgr.Say("沈佳敏", "你也上国术课吧？以后一起练功，我笔记借你看。")
DialogMgr.AddCompanionInvite("沈佳敏")
DialogMgr.CompleteMission("沈佳敏的笔记")
-- 1-沈佳敏（完）
