-- 住持见到下卷。
if DialogMgr.CheckItem("望川拳谱·下卷", 1, false) then
  DialogMgr.Narrate("住持接过那本线装书，没有翻开，只用手掌轻轻抚过封面上那四个字。扫帚靠在他身后的廊柱上，半天没动。")
  DialogMgr.Say("佛光寺住持", "“望川拳谱”。这个“川”字是远舟写的，他写字总爱把最后一竖拖得老长。“谱”字是月华写的……")
  DialogMgr.Say("佛光寺住持", "当年老衲撕图的时候，远舟说，等有人把这一卷从岛上带回来，就不用再等了。")
  DialogMgr.Say("佛光寺住持", "阿弥陀佛。老衲跟每一个来问的人都说“时候未到”，说了四十年。")
  DialogMgr.Say("佛光寺住持", "这一卷在施主怀里揣了一路，施主没有躲起来偷偷练，先送到了这里。老衲等的，就是这样一个人。")
  DialogMgr.Say("佛光寺住持", "施主，随我来。时候到了。")
  DialogMgr.AcceptMission("时候到了")
  -- The hall's lock opens for good.
  WorldMgr.GetRtScene("藏经阁").Unlocked = true
  WorldMgr.GetRtScene("藏经阁").Description = "寺里最高的楼阁。那把锈得发绿的大铜锁已经打开了，门缝里飘出旧纸和灰尘的味道。"
else
  DialogMgr.Say("佛光寺住持", "施主说的东西，老衲没有看见。")
end
