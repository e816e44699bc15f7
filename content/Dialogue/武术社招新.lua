-- 任务“武术社招新”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 0-武术社社长
DialogMgr.Say("武术社社长", "好，第一关，扎马步。腰沉下去，膝盖别过脚尖——对，就这样，别动。")
DialogMgr.Narrate("一炷香的工夫，你的腿从发酸到发抖，再到没了知觉。社长端着保温杯在你面前来回踱步，一句话也不说。")
DialogMgr.Say("武术社社长", "第二关，俯卧撑五十个。数出声来，我听着。")
DialogMgr.Narrate("数到四十七的时候，你的胳膊已经不是自己的了。最后三个，是咬着牙撑起来的。")
DialogMgr.Say("武术社社长", "第三关，跟老社员过两招。不用赢，别躲就行。")
local pick = DialogMgr.Menu({"“请师兄指教！”（迎上去）", "“能……先喝口水吗？”"})
if pick == 2 then
  DialogMgr.Say("武术社社长", "喝吧。喝完了还是得上。")
end
DialogMgr.Narrate("老社员一掌推来，你硬着头皮接住，脚下踉跄了两步，却没有退。几个回合下来，你满头大汗，对方倒是笑了。")
DialogMgr.Say("武术社社长", "行了。结果明天出，回去等消息吧，群里会通知。")
DialogMgr.UpdateMiss("武术社招新")
MissionManager.SetTrigger("武术社招新", "等待时间1", 12)
-- 0-武术社社长（完）

-- 3-武术社社长
DialogMgr.Say("武术社社长", "来了？这是你的社服，洗的时候别放洗衣机，会掉色。")
DialogMgr.Say("武术社社长", "入了社就得练功。先教你一套晨练长拳，每天早上打三遍，强身健体，打架的时候也用得上。")
DialogMgr.Narrate("社长一招一式地比划，你跟着学了一遍又一遍，直到动作像样了，他才点点头。")
DialogMgr.AddSkill("晨练长拳", 0, "")
DialogMgr.Say("陈秋风", "新来的？我叫陈秋风，大三。以后有什么不懂的就来问我，出去办事也可以叫上我。")
DialogMgr.AddCompanionInvite("陈秋风")
DialogMgr.CompleteMission("武术社招新")
-- 3-武术社社长（完）
