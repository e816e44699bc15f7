-- 猴子回来报仇了。
DialogMgr.Narrate("树林里忽然一阵哗啦啦响，那只猴子又出现了，身后还跟着一大群猴子猴孙。")
DialogMgr.Say("player", "（看来是来报仇的。）")
DialogMgr.AcceptMission("猴王的教训")
