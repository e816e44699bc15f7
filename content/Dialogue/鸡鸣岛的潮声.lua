-- 任务“鸡鸣岛的潮声”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 0-老渔夫
if DialogMgr.CheckItemMulti("鲍鱼", "海参", "", "", 1, 2, 0, 0, true) then
  DialogMgr.AddItem("鲍鱼", -1)
  DialogMgr.AddItem("海参", -2)
  DialogMgr.Say("老渔夫", "好，好！就是这个味儿。")
  DialogMgr.Narrate("老人刚把锅架上，天边就滚来一层黑云，雨点砸在船板上噼啪作响。")
  DialogMgr.Say("老渔夫", "潮来了。别走了，在我这儿躲两天，等风停了我有东西给你。")
  DialogMgr.UpdateMiss("鸡鸣岛的潮声")
  MissionManager.SetTrigger("鸡鸣岛的潮声", "等待时间1", 48)
else
  DialogMgr.Say("老渔夫", "不急，不急。潮还有几天才到。")
end
-- 0-老渔夫（完）

-- 2-老渔夫
DialogMgr.Say("老渔夫", "我年轻的时候，在这片海上跟潮水斗了三十年。潮水教会我一件事：不能硬顶，要顺着它的劲走。")
DialogMgr.Say("老渔夫", "这套吐纳的法子，是我从潮声里悟出来的，传给你吧。")
DialogMgr.AddGongFaToNpc("潮汐功", 0)
DialogMgr.CompleteMission("鸡鸣岛的潮声")
-- 2-老渔夫（完）
