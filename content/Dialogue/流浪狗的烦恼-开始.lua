-- 篮球场的流浪狗。
DialogMgr.Say("宠物店老板", "篮球场边来了两条流浪狗，怪可怜的。我想把它们引回店里养着。")
DialogMgr.AcceptMission("流浪狗的烦恼")
