-- 抓住了崔乐。
DialogMgr.Narrate("崔乐一屁股坐在地上，抹着眼泪哭了起来。")
DialogMgr.Say("崔乐", "我就是……我就是想让堂姐多看我一眼。她一上大学，连电话都不回了。")
DialogMgr.UpdateMiss("樱园的小偷")
