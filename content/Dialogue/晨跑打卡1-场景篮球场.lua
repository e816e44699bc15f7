-- 拉伸打卡。
DialogMgr.Narrate("你在篮球场边压了压腿，掏出手机拍照打卡。群里已经有十几个人打过卡了。")
DialogMgr.CompleteMission("晨跑打卡")
