-- 邀请陈秋风入队。
DialogMgr.Say("player", "一起走吧？")
DialogMgr.Say("陈秋风", "好啊。社里那帮人天天跟我过招，我早腻了，跟你出去走走正好。")
GameMgr.AddCompanion("陈秋风", false)
