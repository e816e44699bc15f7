-- 没抓到猫。
DialogMgr.Narrate("你脸上多了三道抓痕，四号楼还稳稳地蹲在树上。")
