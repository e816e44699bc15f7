-- 帮图书管理员整理书架。
DialogMgr.Say("图书管理员", "你看看这些书架，乱成一锅粥了。借书的人从来不放回原处。")
DialogMgr.Say("图书管理员", "你要是有空，帮我整理整理？")
DialogMgr.Say("player", "行，我来。")
DialogMgr.AcceptMission("整理杂书")
