-- 站台上堵住了扒手。
DialogMgr.Narrate("一列火车正在进站，站台上的人一下子挤了起来。人群里，一个耳朵上贴着创可贴的年轻人正贴着一位大妈的背包往前蹭。")
DialogMgr.Say("player", "耳朵好点了吗？")
DialogMgr.Say("扒手", "……你谁啊？")
DialogMgr.Say("刘玉琳", "我请了半天假。怎么，不认得我了？昨晚那根筷子还想再来一根吗？")
DialogMgr.Say("扒手", "是、是你！大哥们，那个甩筷子的女的来了！")
DialogMgr.Narrate("站台两头呼啦啦围过来几个人，手里都不闲着。")
DialogMgr.StoryBattle("寄回家的信封")
