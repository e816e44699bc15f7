-- 猴子带着帮手回来了。
DialogMgr.Narrate("树上一阵哗啦啦的响声，那只猴子又来了——这回身后跟着一大群猴子猴孙。")
DialogMgr.Say("player", "看来是来报仇的。")
DialogMgr.AcceptMission("猴王的教训")
