-- 新社员到武术馆报到。
DialogMgr.Narrate("你刚跨进武术馆的门槛，两排老社员“啪啪啪”地鼓起掌来。")
DialogMgr.Say("武术社老社员", "新来的！表演一个！")
DialogMgr.Say("player", "表演……表演什么？")
DialogMgr.Say("武术社老社员", "随便！翻个跟头也行！")
DialogMgr.Narrate("你硬着头皮打了一套爷爷教的拳，收势的时候，掌声比刚才还响。")
DialogMgr.UpdateMiss("武术社招新")
