-- 书库里的校史。
DialogMgr.Narrate("书库角落的架子上，一本落满灰的《望川大学校史》斜插在最底层。")
OtherMgr.ReadBook("望川大学校史")
DialogMgr.Narrate("你合上书的时候，最后一页里滑出一张泛黄的老照片。")
DialogMgr.AddItem("旧照片", 1)
DialogMgr.UpdateMiss("校史里的秘密")
