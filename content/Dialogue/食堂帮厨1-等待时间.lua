-- 饭点过去了。
DialogMgr.Narrate("饭点过去了，最后一波学生端着餐盘离开，后厨终于清闲了下来。")
DialogMgr.UpdateMiss("食堂帮厨")
