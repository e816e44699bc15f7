-- 黑板擦干净了。
DialogMgr.Narrate("擦到第十遍，黑板黑得发亮，能照出你满是粉笔灰的脸。")
DialogMgr.UpdateMiss("补考大作战")
