-- 码头上的老渔夫。
DialogMgr.Narrate("码头上，一个老渔夫坐在翻过来的小船上，望着海发呆。")
DialogMgr.Say("老渔夫", "大潮要来喽。年纪大了，就想在潮前吃一顿好的：一只鲍鱼，两条海参。")
DialogMgr.Say("player", "老人家，我去帮您弄来。")
DialogMgr.AcceptMission("鸡鸣岛的潮声")
