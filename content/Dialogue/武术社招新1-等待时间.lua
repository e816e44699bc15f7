-- 考核结果出来了。
DialogMgr.Narrate("手机在口袋里震了一下。武术社的群里弹出一条消息：")
DialogMgr.Say("武术社社长", "本届入社考核结果：全部通过。新社员今天之内到武术馆报到，领社服。")
DialogMgr.Narrate("你盯着屏幕看了好几遍，确认自己的名字就在名单里。")
DialogMgr.UpdateMiss("武术社招新")
