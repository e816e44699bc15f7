-- 宠物店的猫跑丢了。
DialogMgr.Say("宠物店老板", "完了完了，新来的那只猫跑了！它叫四号楼，胖胖的，橘色的。")
DialogMgr.Say("宠物店老板", "有人说在松园看见过它。你帮我找找好不好？")
DialogMgr.AcceptMission("新开的宠物店猫")
