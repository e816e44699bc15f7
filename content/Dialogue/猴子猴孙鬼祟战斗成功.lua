-- 赶跑了猴子。
DialogMgr.Narrate("猴子“吱”的一声丢下零食，逃回了树上。")
DialogMgr.CompleteMission("猴子猴孙")
