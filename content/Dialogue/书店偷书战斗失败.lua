-- 输给了书店老板。
DialogMgr.Say("书店老板", "赔钱！不然我就叫保卫处了！")
DialogMgr.Narrate("你赔着笑道了歉，掏出两百块钱塞给了老板。")
DialogMgr.AddMoney(-200)
