-- 书架整理完了。
DialogMgr.Narrate("最后一本书插回原处，一整排书脊按索书号排得整整齐齐。")
DialogMgr.Say("图书管理员", "哎呀，焕然一新！辛苦了，这是一点心意。")
DialogMgr.CompleteMission("整理杂书")
