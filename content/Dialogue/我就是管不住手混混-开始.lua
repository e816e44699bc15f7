-- 商业街的抢货案。
DialogMgr.Say("商业街老板", "别提了！刚才两个混混冲进店里，扛起一箱货就跑，往巷子里去了。")
DialogMgr.AcceptMission("我就是管不住手混混")
