-- 加入晨跑群。
DialogMgr.Say("武术社社长", "晨跑群拉你进来了。每天操场五圈，篮球场拉伸打卡，一天都不许落。")
DialogMgr.AcceptMission("晨跑打卡")
