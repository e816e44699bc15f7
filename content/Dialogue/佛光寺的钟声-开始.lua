-- 不响的钟。
DialogMgr.Say("佛光寺住持", "阿弥陀佛。钟架的横木朽了，钟不敢再敲。寺里缺五截结实的木头，施主若能相助，功德无量。")
DialogMgr.AcceptMission("佛光寺的钟声")
