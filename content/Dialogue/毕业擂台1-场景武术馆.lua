-- 毕业擂台：登台，对萧寒山。
EffectMgr.ShowStory("毕业擂台")
DialogMgr.Narrate("武术馆里座无虚席，连窗台上都挤满了人。前排坐着住持、老渔夫和护林员；角落里，一个拄着拐杖的老人被陈秋风搀着，慢慢坐下。")
if MissionManager.IsCompleted("寒山来信") then
  DialogMgr.Narrate("过道最后面，岳梦希背着弓站着，没有坐下。")
end
DialogMgr.Narrate("锣声一响，擂台另一边的帘子掀开了。萧寒山没有蒙面，穿着一身洗得发白的旧社服，胸口“望川武术社”五个字已经褪成了灰色。")
DialogMgr.Say("萧寒山", "四十年前，我也是站在这个位置。台下也是这么多人。")
DialogMgr.Say("萧寒山", "那一场，我用了谱上被划掉的那一招。今天我不用它，我要赢得让所有人都说不出话来。")
DialogMgr.Say("player", "那就来吧。")
EffectMgr.CloseStory()
DialogMgr.StoryBattle("毕业擂台")
