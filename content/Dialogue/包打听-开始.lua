-- 包打听的条件。
DialogMgr.Say("包打听", "消息嘛，我这儿多得是。不过嘛……不是白给的。")
DialogMgr.Say("包打听", "给我带一份煎饼果子，要加两个蛋的。")
DialogMgr.AcceptMission("包打听")
