-- 毕业擂台的压轴。
DialogMgr.Say("武术社社长", "毕业擂台是望川的老传统，每年最后一场叫压轴，压轴的人，得配得上。")
DialogMgr.Say("武术社社长", "今年我想让你上。不过先说好，体质不够，上去是要吃亏的。")
DialogMgr.AcceptMission("毕业擂台")
