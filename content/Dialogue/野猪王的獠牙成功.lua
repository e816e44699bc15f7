-- 赶走了野猪王。
DialogMgr.Narrate("野猪王喘着粗气退了几步，用獠牙在树根上狠狠刨了两下，终于掉头钻回了老林子，两头野猪跟着跑得没影。")
DialogMgr.Narrate("地上留下一撮硬得像钢丝的鬃毛。你捡起来揣进兜里，回去也好有个交代。")
DialogMgr.UpdateMiss("野猪王的獠牙")
