-- 任务“鸡鸣岛的潮声”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-老渔夫
if DialogMgr.CheckItemMulti("鲍鱼", "海参", "", "", 1, 2, 0, 0, true) then
  DialogMgr.AddItem("鲍鱼", -1)
  DialogMgr.AddItem("海参", -2)
  DialogMgr.Say("老渔夫", "好，好。你坐，等潮过去，我有东西教你。")
  DialogMgr.Narrate("天边压过来一片黑云，转眼间暴雨就砸了下来。")
  EffectMgr.ControlRain(0.8, true, 2)
  DialogMgr.UpdateMiss("鸡鸣岛的潮声")
  MissionManager.SetTrigger("鸡鸣岛的潮声", "等待时间1", 48)
else
  DialogMgr.Say("老渔夫", "不急，不急。潮还有几天才到。")
end
-- 0-老渔夫

-- 2-老渔夫
DialogMgr.Say("老渔夫", "我年轻的时候，在这片海上跟浪头较了一辈子劲。浪来了不躲，浪退了不追。")
DialogMgr.Say("老渔夫", "这套呼吸的法子叫潮汐功，我教给你，你再教给你的伙伴。")
DialogMgr.AddGongFaToNpc("潮汐功", 0)
DialogMgr.Say("老渔夫", "至于你那张图……暴雨那两天，旧码头那边的灯一直没灭。海匪没走，他们在等潮退。")
DialogMgr.Say("老渔夫", "领头的是个络腮胡，腰里别一把弯刀，早年也是练过的。你要去，先把他手下那几个收拾了，别一个人闯到他跟前。")
DialogMgr.Say("player", "我记住了。")
DialogMgr.CompleteMission("鸡鸣岛的潮声")
-- 2-老渔夫
