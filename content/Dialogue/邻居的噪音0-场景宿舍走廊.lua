-- 深夜的走廊。
DialogMgr.Narrate("深夜的走廊里只亮着一盏应急灯。墙那边一下、一下，传来沉闷的“咚、咚”声。")
DialogMgr.UpdateMiss("邻居的噪音")
