-- 澡堂被霸占。
DialogMgr.Say("澡堂老板", "那几个混混天天来霸占热水龙头，别的客人都不敢来了。")
DialogMgr.Say("player", "交给我。")
DialogMgr.AcceptMission("澡堂风云")
