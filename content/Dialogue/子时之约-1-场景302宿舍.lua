-- 门缝底下的纸条。
DialogMgr.Narrate("你推开302的门，脚下“沙”地一声，踩到了什么东西。")
DialogMgr.Narrate("是一张折成小方块的纸条，像是有人从门缝底下塞进来的。展开一看，上面只有一行字，笔锋又瘦又硬：")
DialogMgr.Narrate("“子时，映雪湖边。”")
DialogMgr.Say("张大壮", "哟，情书？谁塞的？我一下午都在，没听见有人敲门啊。")
DialogMgr.Say("林书白", "（摘下一只耳机）子时？那是夜里十一点到一点。这年头谁还用时辰约人，复古剧本杀吗？")
DialogMgr.Say("张大壮", "半夜去湖边？兄弟，我劝你别去。上礼拜你收拾的那两个混混，说不定是来找场子的。")
DialogMgr.Say("player", "……要真是找场子的，那更得去看看。")
DialogMgr.Say("林书白", "行，那你记得带手机。十一点到一点，别去早了在湖边喂蚊子。")
DialogMgr.AddItem("神秘纸条", 1)
DialogMgr.AcceptMission("子时之约")
-- 到了夜里十一点提醒一声（见“子时之约0-等待时间”）。
MissionManager.SetTrigger("子时之约", "等待时间0", (23 - WorldMgr.Time.Hour - 1) % 24 + 1)
