-- 报名擂台赛。
DialogMgr.Say("武术社社长", "擂台赛报名表，签上名字。限时赛，过时不候。")
DialogMgr.AcceptMission("校园擂台赛")
