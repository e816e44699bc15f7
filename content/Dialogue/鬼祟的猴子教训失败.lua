-- 猴群赢了。
DialogMgr.Narrate("猴群哄笑着散去，你坐在地上，头发里插满了松针。")
