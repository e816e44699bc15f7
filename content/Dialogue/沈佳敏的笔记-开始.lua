-- 沈佳敏丢了笔记。
DialogMgr.Say("沈佳敏", "我的笔记本不见了！里面是一整个学期的国术课笔记，下周就要考试了……")
DialogMgr.Say("player", "别急，我帮你找找。最后在哪儿用过？")
DialogMgr.Say("沈佳敏", "图书馆……应该是图书馆。")
DialogMgr.AcceptMission("沈佳敏的笔记")
