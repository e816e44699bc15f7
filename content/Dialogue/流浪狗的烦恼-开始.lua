-- 篮球场的流浪狗。
DialogMgr.Say("宠物店老板", "知道，一黄一黑两条，天天在篮球场边转悠。我想把它们领回店里，可它们见人就叫。你去看看？")
DialogMgr.AcceptMission("流浪狗的烦恼")
