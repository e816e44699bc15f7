-- 擂台赛成绩公布。
DialogMgr.Narrate("武术社的群里发来了擂台赛的成绩单，你的名字排在新秀组第一。")
DialogMgr.CompleteMission("校园擂台赛")
