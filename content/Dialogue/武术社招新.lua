-- 任务“武术社招新”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-武术社社长
DialogMgr.Say("武术社社长", "好，第一关，扎马步。一炷香，腿不许抖。")
DialogMgr.Narrate("你咬着牙蹲了下去。香烧到一半，汗水已经顺着下巴往下滴。")
DialogMgr.Say("武术社社长", "第二关，俯卧撑五十个。第三关——跟老社员过两招，输了不要紧，别躲就行。")
DialogMgr.Narrate("三关下来，你的胳膊像灌了铅，可总算一关都没认怂。")
DialogMgr.Say("武术社社长", "行了。结果明天出，回去等消息吧。")
DialogMgr.UpdateMiss("武术社招新")
MissionManager.SetTrigger("武术社招新", "等待时间1", 12)
-- 0-武术社社长

-- 3-武术社社长
DialogMgr.Say("武术社社长", "社服，拿好。背后这四个字，穿上了就别给它丢人。")
DialogMgr.Say("武术社社长", "入门先学一套晨练长拳，天天打，打到不用想也能打出来为止。")
DialogMgr.AddSkill("晨练长拳", 0, "")
DialogMgr.Say("陈秋风", "我是陈秋风，大三的。社长难得夸人，你那三关过得挺漂亮。以后有空一起练？")
DialogMgr.AddCompanionInvite("陈秋风")
DialogMgr.CompleteMission("武术社招新")
-- 3-武术社社长
