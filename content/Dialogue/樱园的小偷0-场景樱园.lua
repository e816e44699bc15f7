-- 夜里的樱园。
DialogMgr.Narrate("夜里的樱园静悄悄的，只有路灯下的飞蛾在打转。")
DialogMgr.Narrate("晾衣区那边，一个瘦小的身影正踮着脚，把一件外套从绳子上往下扯。")
DialogMgr.Say("player", "（就是他了。）")
DialogMgr.UpdateMiss("樱园的小偷")
