-- 赶跑了猴子。
DialogMgr.Narrate("猴子吱吱叫着扔下零食袋，三两下蹿回了树上。")
DialogMgr.CompleteMission("猴子猴孙")
