-- 第一次推开302宿舍的门。
DialogMgr.Narrate("你推开302的门，迎面是一双倒挂在上铺床沿的脚。")
DialogMgr.Say("张大壮", "九十八……九十九……一百！哟，新室友来啦？我叫张大壮，体育学院的，以后有力气活尽管找我。")
DialogMgr.Say("player", "你好你好……你这是在练腹肌？")
DialogMgr.Say("张大壮", "每天一百个，雷打不动。下铺靠窗那张是你的，我给你擦过了。")
DialogMgr.UpdateMiss("新生报到")
