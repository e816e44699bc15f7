-- 深夜的走廊。
DialogMgr.Narrate("深夜的走廊里，只有应急灯亮着绿光。")
DialogMgr.Narrate("墙那边，一下，又一下，传来沉闷的“咚、咚”声。")
DialogMgr.UpdateMiss("邻居的噪音")
