-- 邀请阿靖入队。
DialogMgr.Say("player", "一起走吧？")
DialogMgr.Say("阿靖", "行。猫我托给宠物店了，走吧。")
GameMgr.AddCompanion("阿靖", false)
