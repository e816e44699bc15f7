-- 森林公园的猴子。
DialogMgr.Narrate("你刚撕开一包零食，一道黄影从树上蹿下来，抢了就跑。")
DialogMgr.Narrate("那只猴子蹲在不远处的石头上，一边嚼你的零食，一边冲你挤眉弄眼。")
DialogMgr.AcceptMission("猴子猴孙")
