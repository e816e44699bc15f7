-- 吕不奸输了赌。
DialogMgr.Say("吕不奸", "嘿嘿，兄弟，帮个忙。我跟人打赌输了，得凑十枚幸运币还账。")
DialogMgr.Say("吕不奸", "你帮我凑齐了，彩头分你一半。")
DialogMgr.AcceptMission("吕不奸的赌约")
