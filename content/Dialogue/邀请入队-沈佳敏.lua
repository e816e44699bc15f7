-- 邀请沈佳敏入队。
DialogMgr.Say("player", "一起走吧？")
DialogMgr.Say("沈佳敏", "好呀！笔记我都带着，路上还能一起复习。")
GameMgr.AddCompanion("沈佳敏", false)
