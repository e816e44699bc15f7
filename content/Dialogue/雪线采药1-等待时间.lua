-- 采药回来。
DialogMgr.Narrate("天色暗下来的时候，你背着一小篓药材往回走。护林站的烟囱冒着烟，窗户里透出一点暖黄的光。")
DialogMgr.UpdateMiss("雪线采药")
