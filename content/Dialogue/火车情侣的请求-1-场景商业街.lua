-- 在商业街又碰到火车上认识的那对情侣。
DialogMgr.Narrate("商业街的奶茶店门口，有人冲你使劲挥手——是火车上坐你对面的那对情侣。")
DialogMgr.Say("火车上的女生", "真的是你！那天多亏你帮我们说话。")
DialogMgr.Say("火车上的男生", "不过……那伙人的头目记住我们了。这几天我们一来商业街，他就带人跟着，嘴里不干不净的。")
DialogMgr.Say("火车上的女生", "我们不想惹事，可也不能一辈子躲着不出门吧？")
DialogMgr.Say("player", "下次他们再来，叫上我。")
DialogMgr.AcceptMission("火车情侣的请求")
