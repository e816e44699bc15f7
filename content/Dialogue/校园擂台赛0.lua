-- 擂台赛上台。
if GameMgr.CheckBasicPro("力量", 15) then
  DialogMgr.Narrate("你跳上擂台。对手一拳打来，你侧身让过，顺势一推，他就退到了绳边。几个回合下来，台下的喝彩声越来越大。")
  DialogMgr.UpdateMiss("校园擂台赛")
  MissionManager.SetTrigger("校园擂台赛", "等待时间1", 6)
else
  DialogMgr.Say("武术社社长", "力气还不够。这样上台是要吃亏的，再练练。")
end
