-- 追回了货。
DialogMgr.Say("商业街小混混", "别打了别打了……我就是管不住手……")
DialogMgr.Narrate("混混把箱子推了回来，一溜烟跑了。")
DialogMgr.UpdateMiss("我就是管不住手混混")
