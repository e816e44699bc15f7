-- 食堂缺人手。
DialogMgr.Say("食堂大师傅", "缺！饭点一到，后厨跟打仗似的。你来帮忙洗菜切菜，管饭，还有工钱。")
DialogMgr.AcceptMission("食堂帮厨")
