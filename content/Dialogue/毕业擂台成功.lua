-- 赢下毕业擂台：萧寒山认输，三卷合一。
DialogMgr.Narrate("最后一掌停在萧寒山胸前一寸。他本可以躲，却没有躲；你本可以打实，却收住了。")
DialogMgr.Narrate("全场先是一静，接着爆发出震耳的掌声。")
DialogMgr.Say("萧寒山", "……你收手了。")
DialogMgr.Say("player", "这是擂台，不是报仇。")
DialogMgr.Narrate("萧寒山低头看着自己的手，看了很久。然后他转过身，朝台下那个拄拐的老人，深深地鞠了一躬。")
DialogMgr.Say("陈远舟", "寒山，四十年了。你那一拳要是也这么收一下，咱们四个现在还在一张桌子上喝酒。")
DialogMgr.Say("萧寒山", "远舟……对不起。这句话，我在心里说了四十年，今天才说出口。")
DialogMgr.Narrate("崔雪儿从人群里挤了上来，怀里抱着一个旧木匣。")
DialogMgr.Say("崔雪儿", "奶奶让我交给你的，说是中卷。她还说：三卷合起来，才叫望川拳谱。")
if DialogMgr.CheckItem("望川拳谱·上卷", 1, false) and DialogMgr.CheckItem("望川拳谱·下卷", 1, false) then
  DialogMgr.AddItem("望川拳谱·上卷", -1)
  DialogMgr.AddItem("望川拳谱·下卷", -1)
  DialogMgr.Narrate("住持取出针线，就在擂台边上，把三卷书重新缝成了一册。封面上那四个字，四个人的笔迹挨在一起，终于又是一本完整的书。")
  DialogMgr.AddItem("望川拳谱", 1)
  DialogMgr.Say("佛光寺住持", "拳谱交给施主。远舟、月华和老衲都老了，它该往下传了。")
  DialogMgr.Narrate("你翻开书，扉页上不知是谁添了一行字：拳从脚下起，收得住，才算会。你照着谱上的图比划了一遍，四个人的拳路在你手上连成了一套。")
  DialogMgr.AddSkill("望川拳", 0, "")
else
  DialogMgr.Say("佛光寺住持", "中卷到了。等施主把上卷、下卷也带在身上，老衲给你们缝成一本。")
end
DialogMgr.Say("萧寒山", "我说过，输了就不再踏进望川一步。")
DialogMgr.Say("萧寒山", "梦希那孩子……替我跟她说一声，我这辈子教她的东西，就最后这一场是对的。")
DialogMgr.Narrate("他把那身旧社服叠好放在擂台中央，一个人走出了武术馆。这一次，没有人拦他，也没有人骂他。")
-- He keeps his word: the summit no longer has him.
WorldMgr.SetSceneContent("雪山之巅", "黑衣蒙面人", false)
DialogMgr.UpdateMiss("毕业擂台")
