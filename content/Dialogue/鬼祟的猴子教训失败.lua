-- 猴群散了。
DialogMgr.Narrate("猴群哄笑着散去，只留下满地的果皮。")
