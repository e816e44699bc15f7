-- 图书馆的怪声。
DialogMgr.Say("图书管理员", "自习室夜里总有怪声，唰啦唰啦的，像是有人在洗牌。")
DialogMgr.Say("图书管理员", "我一个人不敢去看……")
DialogMgr.AcceptMission("图书馆夜话")
