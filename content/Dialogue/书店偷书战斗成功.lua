-- 打赢了书店老板。
DialogMgr.Say("书店老板", "你……你给我等着！下次再让我抓到……")
DialogMgr.Narrate("老板气得直跺脚。你赶紧溜出了书店。")
