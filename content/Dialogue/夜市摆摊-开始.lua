-- 夜市看摊。
DialogMgr.Say("夜市摊主", "忙！可我得去进货。你帮我看一晚上摊？卖多少算多少，少不了你的。")
DialogMgr.AcceptMission("夜市摆摊")
