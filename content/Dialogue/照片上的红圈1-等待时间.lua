-- 夜里，有人翻进了崔家后院。
DialogMgr.Narrate("后半夜，院墙外“咚”的一声轻响。你从后院的小床上翻身坐起，手机屏幕上是崔雪儿发来的两个字：有人。")
DialogMgr.Narrate("月光底下，几个蒙着脸的黑影正从墙头落进院子，落地几乎没有声音。为首的一个手里拿着一张纸，纸上画着一个红圈。")
DialogMgr.Say("夜行打手", "老太太，东西交出来，我们拿了就走，谁也不伤。")
DialogMgr.Say("崔月华", "我这儿只有酱油和醋。要哪样？")
DialogMgr.Say("player", "要哪样都得先过我这关。")
DialogMgr.StoryBattle("照片上的红圈")
