-- 佛光寺的钟不响了。
DialogMgr.Say("佛光寺住持", "钟架的横木朽了，钟挂不住，已经半个月没敲了。")
DialogMgr.Say("佛光寺住持", "施主若是方便，帮寺里寻五截结实的木头来。")
DialogMgr.AcceptMission("佛光寺的钟声")
