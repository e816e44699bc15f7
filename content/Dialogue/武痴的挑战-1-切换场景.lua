-- 武痴拦路下战书。
DialogMgr.Say("武痴", "站住！你就是武术社新来的那个？")
DialogMgr.Narrate("一个穿着练功服的高个子拦在路中间，双手递上一封信。信封上是毛笔写的三个大字：挑战书。")
DialogMgr.Say("武痴", "明日操场，一决高下。不来的是孬种。")
DialogMgr.Say("player", "……好，我接了。")
DialogMgr.AcceptMission("武痴的挑战")
