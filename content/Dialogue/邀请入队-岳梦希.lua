-- 邀请岳梦希入队。
DialogMgr.Say("player", "一起走吧？")
DialogMgr.Say("岳梦希", "可以。不过我的箭不等人，你要跟得上。")
GameMgr.AddCompanion("岳梦希", false)
