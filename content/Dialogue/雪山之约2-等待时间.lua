-- 护林员来电。
DialogMgr.Narrate("手机响了，是护林员。")
DialogMgr.Say("护林员", "白狼王带着狼群回深山了，这两天一只羊都没丢。替我谢谢你们社长！")
DialogMgr.UpdateMiss("雪山之约")
