-- 任务“海匪上岛”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 1-老渔夫
DialogMgr.Say("老渔夫", "撵走了？好，好。沙滩还能救。")
if DialogMgr.CheckItem("鸡鸣岛藏宝图", 1, false) then
  DialogMgr.Say("player", "老人家，您再看看这张图。他们老大说“用不着了”，是什么意思？")
  DialogMgr.Narrate("老渔夫把地图凑到眼前，看了很久，手指在那个叉旁边停住了。")
  DialogMgr.Say("老渔夫", "叉不在沙滩上。你看这个角，画的是码头尽头那块礁石，退大潮的时候才露出来。")
  DialogMgr.Say("老渔夫", "前天夜里正好是大退潮。那个络腮胡一个人上岛……哼，他手下的人还在沙滩上瞎刨，他自己早把东西揣走了。")
  DialogMgr.Say("player", "那箱子现在在他手上？")
  DialogMgr.Say("老渔夫", "在他船上。他的船没走，还泊在礁石后面的湾里。他在等买主。")
else
  DialogMgr.Say("老渔夫", "那伙人的头子前天夜里一个人上过岛。我看，他要找的东西已经找到了。")
end
DialogMgr.CompleteMission("海匪上岛")
-- 1-老渔夫
