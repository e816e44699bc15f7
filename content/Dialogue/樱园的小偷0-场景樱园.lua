-- 夜里的樱园。
DialogMgr.Narrate("樱园的路灯坏了一半，风一吹，晾衣区的床单鼓得像帆。")
DialogMgr.Narrate("一个瘦小的身影翻过矮墙，蹑手蹑脚地摸向晾衣绳，怀里还抱着一袋东西。")
DialogMgr.Say("player", "（找到了……先别出声，看他往哪儿去。）")
DialogMgr.UpdateMiss("樱园的小偷")
