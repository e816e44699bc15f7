-- 篮球场打卡。
DialogMgr.Narrate("你在篮球场边压腿拉伸，掏出手机在群里打了卡。")
DialogMgr.CompleteMission("晨跑打卡")
