-- 商业街被抢了货。
DialogMgr.Say("商业街老板", "刚才两个小混混冲进来，抱起一箱货就跑！")
DialogMgr.Say("player", "往哪边跑了？我去追。")
DialogMgr.AcceptMission("我就是管不住手混混")
