-- 风雪里遇到护林员。
DialogMgr.Narrate("风雪很大，你眯着眼睛走了很久，才看见林子边上有一间亮着灯的小木屋。")
DialogMgr.Say("护林员", "老周让你来的？好。狼群夜夜下山，村里人都不敢出门了。")
DialogMgr.Say("护林员", "你要是能打退几群狼，带三张狼皮回来作证，村里人就能安心了。")
DialogMgr.UpdateMiss("雪山之约")
