-- 在武术馆找社长打听招新。
DialogMgr.Say("武术社社长", "想入社？先让我看看。")
DialogMgr.Narrate("社长绕着你走了一圈，从脚看到头，又捏了捏你的胳膊。")
DialogMgr.Say("武术社社长", "底子还行。不过武术社不是谁都收，要过三关：基本功、体能、胆量。准备好了再来找我。")
DialogMgr.AcceptMission("武术社招新")
