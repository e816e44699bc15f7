-- 任务“雪山之约”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 1-护林员
if DialogMgr.CheckItem("狼皮", 3, true) then
  DialogMgr.AddItem("狼皮", -3)
  DialogMgr.Say("护林员", "三张，一张不少。好小子！我这就拿去村里给大家看看。")
  DialogMgr.Say("护林员", "狼群吃了亏，这两天应该会往深山里退。你先歇着，有消息我给你打电话。")
  DialogMgr.UpdateMiss("雪山之约")
  MissionManager.SetTrigger("雪山之约", "等待时间2", 24)
else
  DialogMgr.Say("护林员", "还不够。三张狼皮，村里人才信。")
end
-- 1-护林员（完）

-- 3-武术社社长
DialogMgr.Say("武术社社长", "护林员都跟我说了。")
DialogMgr.Narrate("社长沉默了一会儿，给你倒了一杯热茶。")
DialogMgr.Say("武术社社长", "干得不错。我带过这么多届，你是头一个让我省心的。")
DialogMgr.CompleteMission("雪山之约")
-- 3-武术社社长（完）
