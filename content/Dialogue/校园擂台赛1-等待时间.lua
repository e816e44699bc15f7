-- 成绩公布。
DialogMgr.Narrate("擂台赛的成绩贴在武术馆门口，你的名字排在前面。")
DialogMgr.CompleteMission("校园擂台赛")
