-- 任务“雪山之约”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 1-护林员
if DialogMgr.CheckItem("狼皮", 3, true) then
  DialogMgr.AddItem("狼皮", -3)
  DialogMgr.Say("护林员", "三张，不多不少。好小子，狼群吃了亏，这几天该消停了。我再守一天看看。")
  DialogMgr.UpdateMiss("雪山之约")
  MissionManager.SetTrigger("雪山之约", "等待时间2", 24)
else
  DialogMgr.Say("护林员", "还不够啊。三张狼皮，一张都不能少，不然山下的乡亲们不信。")
end
-- 1-护林员

-- 3-武术社社长
DialogMgr.Say("武术社社长", "老伙计给我打电话了，说你干得漂亮。")
DialogMgr.Say("武术社社长", "……嗯。不错。")
DialogMgr.Narrate("社长说完就转过身去，你却看见他嘴角翘了一下。")
DialogMgr.CompleteMission("雪山之约")
-- 3-武术社社长
