-- 操场五圈。
DialogMgr.Narrate("清晨的操场上雾蒙蒙的，你一圈一圈地跑，五圈下来浑身冒着热气。")
DialogMgr.UpdateMiss("晨跑打卡")
