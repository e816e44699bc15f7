-- 半夜的怪声。
DialogMgr.Say("舍管阿姨", "你也听见了？隔壁那间，半夜咚咚咚的，好几个人来反映了。你胆子大，晚上帮阿姨留意留意。")
DialogMgr.AcceptMission("邻居的噪音")
