-- 巡到樱园。
DialogMgr.Narrate("樱园里晾衣绳上挂满了床单，风一吹哗啦啦地响。你绕着晾衣区走了一圈，除了一只蹲在墙头打哈欠的猫，什么也没有。")
DialogMgr.UpdateMiss("校园夜巡")
