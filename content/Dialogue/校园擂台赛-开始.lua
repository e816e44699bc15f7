-- 擂台赛报名。
DialogMgr.Say("武术社社长", "报名表给你。比赛两天内打完，过了时间就算弃权，别磨蹭。")
DialogMgr.AcceptMission("校园擂台赛")
