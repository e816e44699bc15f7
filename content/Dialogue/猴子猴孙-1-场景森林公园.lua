-- 猴子抢零食。
DialogMgr.Narrate("你刚撕开一袋零食，一只猴子就从树上蹿下来，一把抢了过去。")
DialogMgr.Narrate("它蹲在不远处，一边嚼，一边冲你挤眉弄眼。")
DialogMgr.Say("player", "好家伙，抢到我头上来了。")
DialogMgr.AcceptMission("猴子猴孙")
