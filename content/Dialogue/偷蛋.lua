-- 拿到一个鸡蛋。
DialogMgr.Narrate("你从窝里摸出一个还温热的鸡蛋。母鸡咕咕咕地叫着，一脸不满地瞪着你。")
DialogMgr.AddItem("鸡蛋", 1)
