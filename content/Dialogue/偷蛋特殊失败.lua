-- 被母鸡啄了。
DialogMgr.Narrate("你被啄得满头是包，鸡蛋也掉在地上摔碎了。")
DialogMgr.Say("player", "……我错了。")
