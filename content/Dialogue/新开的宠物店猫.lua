-- 任务“新开的宠物店猫”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 1-四号楼
DialogMgr.Narrate("四号楼死活不肯下来，还亮出了爪子。")
DialogMgr.StoryBattle("新开的宠物店猫")
-- 1-四号楼（完）

-- 2-宠物店老板
DialogMgr.Say("宠物店老板", "四号楼！你这个小没良心的！")
DialogMgr.Narrate("老板抱着猫又亲又骂。一个常在松园喂猫的女生也跟了过来，长长地松了口气。")
DialogMgr.Say("阿靖", "找到就好……我叫阿靖，以后喂猫缺人手，可以叫上我。")
DialogMgr.AddCompanionInvite("阿靖")
DialogMgr.CompleteMission("新开的宠物店猫")
-- 2-宠物店老板（完）
