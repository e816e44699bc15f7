-- 食堂缺人手。
DialogMgr.Say("食堂大师傅", "饭点一到，后厨就跟打仗一样。你要是肯来帮忙，工钱照给，包子管够。")
DialogMgr.AcceptMission("食堂帮厨")
