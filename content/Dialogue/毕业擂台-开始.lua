-- 社长说起毕业擂台。
DialogMgr.Say("武术社社长", "毕业擂台是望川的老传统，每年压轴的都是武术社最好的人。")
DialogMgr.Say("武术社社长", "你想上？可以。先让我看看你的底子。")
DialogMgr.AcceptMission("毕业擂台")
