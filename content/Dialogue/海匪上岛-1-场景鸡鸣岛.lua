-- 老渔夫报信：海匪在旧码头挖坑。
DialogMgr.Narrate("你刚踏上鸡鸣岛的栈桥，老渔夫就拄着船桨迎了上来，裤腿上还沾着湿沙。")
DialogMgr.Say("老渔夫", "来得正好。昨晚我划船绕到岛背面去看了一眼：旧码头那片沙滩被挖得跟筛子似的，一排坑，一个比一个深。")
DialogMgr.Say("老渔夫", "再这么挖下去，下一次大潮一来，整片滩都要塌，渔村的船就没地方靠了。")
DialogMgr.Say("player", "我去把他们撵走。")
DialogMgr.Say("老渔夫", "带上这个。")
DialogMgr.Narrate("老渔夫把一根磨得发亮的旧船桨塞到你手里，想了想，又收了回去。")
DialogMgr.Say("老渔夫", "算了，你用拳头吧，这桨跟了我四十年，打坏了心疼。")
DialogMgr.AcceptMission("海匪上岛")
