-- 混混跑了。
DialogMgr.Narrate("两个混混扛着箱子跑远了，拐个弯就不见了人影。")
