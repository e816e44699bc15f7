-- 风停雨住。
DialogMgr.Narrate("第三天清早，风停了，雨也住了。你推开木门，海面平得像一块镜子。")
DialogMgr.Say("老渔夫", "过去了。走，去码头，我有话跟你说。")
DialogMgr.UpdateMiss("鸡鸣岛的潮声")
