-- 冰熊退回了洞里。
DialogMgr.Narrate("冰熊挨了最后一下，晃了晃脑袋，哼哼唧唧地退回了洞里，没多久洞里就传出了震天的呼噜声。")
DialogMgr.Narrate("你喘着气登上山顶。这里比你想的平坦，风也小了。雪地上有一圈被踩实的脚印，一圈又一圈，像有人在这里来回踱了很多个夜晚。")
DialogMgr.Narrate("脚印中间有一块被拂去积雪的石头，石头上放着一盏熄灭的马灯，灯罩上挂着一缕黑布。")
DialogMgr.Say("player", "（他就在这里等。每天晚上。）")
DialogMgr.UpdateMiss("雪线之上")
