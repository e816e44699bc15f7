-- 丢了的笔记本。
DialogMgr.Say("沈佳敏", "我的笔记本不见了！里面是一整个学期的国术课笔记，下周就要考了……")
DialogMgr.Say("沈佳敏", "我昨天在图书馆待了一下午，可能落在那儿了。")
DialogMgr.AcceptMission("沈佳敏的笔记")
