-- 铁匠铺缺人手。
DialogMgr.Say("铁匠老韩", "缺！徒弟回老家娶媳妇去了，炉子一天不能停。")
DialogMgr.Say("铁匠老韩", "拉风箱，抡大锤，会不会？不会就学。我先说好——偷懒的我不要，光会喊累的也不要。")
DialogMgr.AcceptMission("打铁帮工")
