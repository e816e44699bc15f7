-- 操场上的比试。
DialogMgr.Say("武痴", "来得好。不过先别急，我得先看看你的成色。")
DialogMgr.Narrate("他一拍手，跑道边上站起两个嚼着口香糖的混混——一看就是花钱雇来的。")
DialogMgr.StoryBattle("武痴的挑战")
