-- 宠物店走丢了猫。
DialogMgr.Say("宠物店老板", "可不是嘛！新来的橘猫，叫“四号楼”，昨天趁我开门溜了。有人说在松园见过它。")
DialogMgr.Say("宠物店老板", "它胖，跑不远，就是脾气大。拜托你了！")
DialogMgr.AcceptMission("新开的宠物店猫")
