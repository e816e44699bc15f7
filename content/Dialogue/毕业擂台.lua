-- 任务“毕业擂台”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 0-武术社社长
if GameMgr.CheckBasicPro("体质", 30) then
  DialogMgr.Say("武术社社长", "嗯，底子打牢了。去吧，武术馆那边都布置好了。")
  DialogMgr.UpdateMiss("毕业擂台")
else
  DialogMgr.Say("武术社社长", "还差点火候。再练练，体质到了三十再来找我。")
end
-- 0-武术社社长（完）

-- 2-武术社社长
DialogMgr.Say("武术社社长", "打得好。")
DialogMgr.Narrate("社长看着空荡荡的擂台，说起你刚入社那天扎马步扎到腿抖的样子，说着说着自己先笑了。")
DialogMgr.Say("武术社社长", "以后走到哪儿，都别忘了自己是望川武术社出来的。")
DialogMgr.CompleteMission("毕业擂台")
-- 2-武术社社长（完）
