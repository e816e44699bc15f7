-- 书架整理完了。
DialogMgr.Narrate("最后一本书插回原位，整排书架焕然一新。")
DialogMgr.Say("图书管理员", "哎呀，真是辛苦你了！这下找书方便多了。")
DialogMgr.CompleteMission("整理杂书")
