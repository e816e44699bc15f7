-- 武痴拦路下战书。
DialogMgr.Narrate("一个穿着对襟练功服的人突然横在路中间，双手递上一个信封，封面上用毛笔写着“战书”两个大字。")
DialogMgr.Say("武痴", "听说樱园的事是你办的。在下习武十二年，想领教领教。明日操场，不见不散。")
DialogMgr.AcceptMission("武痴的挑战")
