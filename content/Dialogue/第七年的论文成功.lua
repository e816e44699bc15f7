-- 打赢了醉汉。
DialogMgr.Narrate("最后一个醉汉抱着酒瓶坐在地上，打了个响亮的嗝，把那张油纸塞到你手里。")
DialogMgr.Say("醉汉", "还你还你……那字写得真好。人生如醉……嗝……谁写的？")
DialogMgr.Say("player", "一个读了七年还没毕业的人。")
DialogMgr.Say("醉汉", "难怪。我读了三年就跑了。")
DialogMgr.Say("夜市摊主", "剩下的欠条都在这儿了，签子我拔干净了。烤串的油……擦不掉，将就着看吧。")
DialogMgr.UpdateMiss("第七年的论文")
