-- 社长托你去雪山。
DialogMgr.Say("武术社社长", "雪山脚下的村子闹狼患，听说是白狼王带着狼群下了山。")
DialogMgr.Say("武术社社长", "村里的护林员是我老战友。你替我跑一趟，帮帮他。")
DialogMgr.Say("player", "好，我这就出发。")
DialogMgr.AcceptMission("雪山之约")
