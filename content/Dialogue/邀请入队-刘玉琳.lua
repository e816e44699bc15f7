-- 邀请刘玉琳入队。
DialogMgr.Say("player", "一起走吧？")
DialogMgr.Say("刘玉琳", "正好这学期的兼职结束了。算我一个！")
GameMgr.AddCompanion("刘玉琳", false)
