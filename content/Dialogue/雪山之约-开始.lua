-- 社长托你去雪山。
DialogMgr.Say("武术社社长", "城郊闹狼患了。白狼王带着狼群从雪山上下来，田里的庄稼都被踩了。")
DialogMgr.Say("武术社社长", "雪山护林站的护林员是我老朋友。你替我跑一趟，帮帮他。")
DialogMgr.Say("player", "好，我这就出发。")
DialogMgr.AcceptMission("雪山之约")
