-- 替快递小哥跑腿。
DialogMgr.Say("快递小哥", "来得正好！这三个包裹你帮我送一下，我今天实在跑不过来了。")
DialogMgr.Narrate("包裹上的地址写得龙飞凤舞，你认了半天才认出三个名字。")
DialogMgr.AcceptMission("使命必达")
