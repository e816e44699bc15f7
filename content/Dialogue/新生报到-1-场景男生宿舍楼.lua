-- 第一次走进男生宿舍楼：舍管阿姨喊住新生，接下“新生报到”。
DialogMgr.Narrate("你拖着行李箱刚迈进楼门，值班室的小窗“哗啦”一声拉开了。")
DialogMgr.Say("舍管阿姨", "哎哎哎，那个拖箱子的！新生吧？先别急着上楼，过来登记。")
DialogMgr.Say("player", "阿姨好，我这就来。")
DialogMgr.AcceptMission("新生报到")
