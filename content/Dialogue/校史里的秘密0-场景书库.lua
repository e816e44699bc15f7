-- 书库里的校史。
DialogMgr.Narrate("书库最里面的铁架上，一本落满灰的《望川大学校史》夹在两摞旧报纸中间。")
DialogMgr.Narrate("你翻到最后一页，一张泛黄的老照片飘了出来：一群穿练功服的年轻人站在武术馆门口。")
DialogMgr.AddItem("旧照片", 1)
DialogMgr.UpdateMiss("校史里的秘密")
