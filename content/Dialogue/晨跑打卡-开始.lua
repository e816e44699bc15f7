-- 晨跑群。
DialogMgr.Say("武术社社长", "好，拉你进群。先去操场跑五圈，再到篮球场拉伸打卡。")
DialogMgr.AcceptMission("晨跑打卡")
