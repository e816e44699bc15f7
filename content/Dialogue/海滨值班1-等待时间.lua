-- 值班时间到了。
DialogMgr.Narrate("太阳偏西，海面上的人少了，浪也小了。远处救生员拎着两瓶水走回来，冲你挥了挥手。")
DialogMgr.UpdateMiss("海滨值班")
