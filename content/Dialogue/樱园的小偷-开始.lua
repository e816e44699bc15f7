-- 辅导员托你查樱园的小偷。
DialogMgr.Say("辅导员", "樱园这两个星期丢了不少东西：自行车铃、晾着的衣服，连宿管喂猫的猫粮都少了半袋。")
DialogMgr.Say("辅导员", "保卫处人手不够。你是武术社的，晚上帮我去看看？别硬来。")
DialogMgr.Say("player", "交给我吧。")
DialogMgr.AcceptMission("樱园的小偷")
