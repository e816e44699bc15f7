-- 猴子服了。
DialogMgr.Narrate("猴子这回彻底服了，把藏在树洞里的东西一样一样地捧了出来。")
DialogMgr.CompleteMission("猴王的教训")
