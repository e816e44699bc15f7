-- 被猫抓了。
DialogMgr.Narrate("你的脸上多了三道抓痕，四号楼还稳稳地趴在树上。")
