-- 护林员来电。
DialogMgr.Narrate("手机响了，是护林员。")
DialogMgr.Say("护林员", "白狼王带着狼群退回深山了！城郊的乡亲们今晚家家都放了鞭炮。谢谢你啊！")
DialogMgr.UpdateMiss("雪山之约")
