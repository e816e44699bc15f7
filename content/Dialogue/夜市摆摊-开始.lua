-- 替摊主看摊。
DialogMgr.Say("夜市摊主", "我得去进趟货，今晚的摊子你帮我看着？卖多少算多少。")
DialogMgr.AcceptMission("夜市摆摊")
