-- 邀请崔雪儿入队。
DialogMgr.Say("player", "一起走吧？")
DialogMgr.Say("崔雪儿", "等你这句话很久了。放心，路上的开销我包了。")
GameMgr.AddCompanion("崔雪儿", false)
