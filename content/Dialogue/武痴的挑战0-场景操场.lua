-- 操场上的比试。
DialogMgr.Say("武痴", "来得好！不过想跟我动手，先过他们这一关。")
DialogMgr.Narrate("两个叼着烟的混混从看台后面晃了出来，一看就是花钱雇来的。")
DialogMgr.StoryBattle("武痴的挑战")
