-- 隔壁的怪声。
DialogMgr.Say("舍管阿姨", "隔壁宿舍半夜总有咚咚咚的声音，好几个人来投诉了。")
DialogMgr.Say("舍管阿姨", "你就住旁边，帮阿姨留意留意？")
DialogMgr.AcceptMission("邻居的噪音")
