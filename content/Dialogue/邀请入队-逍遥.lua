-- 邀请逍遥入队。
DialogMgr.Say("player", "一起走吧？")
DialogMgr.Say("逍遥", "江湖路远，有酒有伴，何乐不为。")
GameMgr.AddCompanion("逍遥", false)
