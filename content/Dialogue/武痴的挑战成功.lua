-- 打发了武痴的帮手。
DialogMgr.Narrate("两个混混挨了几下，一边喊着“钱不要了”一边跑出了操场。")
DialogMgr.UpdateMiss("武痴的挑战")
