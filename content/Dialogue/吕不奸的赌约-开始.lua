-- 吕不奸的赌债。
DialogMgr.Say("吕不奸", "嘘——小声点。我跟人打赌输了，得凑十枚幸运币还账。你帮我凑齐，彩头分你一份。")
DialogMgr.AcceptMission("吕不奸的赌约")
