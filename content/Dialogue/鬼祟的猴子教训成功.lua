-- 猴子服了。
DialogMgr.Narrate("猴群四散奔逃。那只猴子耷拉着脑袋，从树洞里掏出一堆抢来的东西，推到你脚边。")
DialogMgr.CompleteMission("猴王的教训")
