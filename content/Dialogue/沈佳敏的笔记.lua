-- 任务“沈佳敏的笔记”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 1-沈佳敏
DialogMgr.Say("沈佳敏", "就是它！太好了……你救了我的命！")
DialogMgr.Say("沈佳敏", "你也在练武吧？以后我们一起练功，我的笔记借你看。")
DialogMgr.AddCompanionInvite("沈佳敏")
DialogMgr.CompleteMission("沈佳敏的笔记")
-- 1-沈佳敏
