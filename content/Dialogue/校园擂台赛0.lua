-- 校园擂台赛：登台。
if GameMgr.CheckBasicPro("力量", 15) then
  DialogMgr.Narrate("你跳上擂台，对面是上届的亚军。锣声一响，两人同时抢步上前。")
  DialogMgr.Narrate("三个回合下来，你一记扫堂腿把对手放倒在垫子上，台下一片叫好。")
  DialogMgr.Say("武术社社长", "打得不错。成绩要等所有场次打完才公布，回去等着吧。")
  DialogMgr.UpdateMiss("校园擂台赛")
  MissionManager.SetTrigger("校园擂台赛", "等待时间1", 6)
else
  DialogMgr.Say("武术社社长", "就你这点力气，上去要吃亏。力量练到十五再来。")
end
