-- 被书店老板发现。
DialogMgr.Say("书店老板", "干什么呢？！")
DialogMgr.Narrate("书店老板抄起扫帚就冲了过来。")
DialogMgr.StoryBattle("书店偷书战斗")
