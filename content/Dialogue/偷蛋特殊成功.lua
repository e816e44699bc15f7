-- 赢了母鸡。
DialogMgr.Narrate("母鸡灰溜溜地让开了，缩回窝里，只剩下一声委屈的“咯”。")
DialogMgr.AddItem("鸡蛋", 1)
