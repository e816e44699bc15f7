-- 任务“新开的宠物店猫”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 1-四号楼
DialogMgr.Narrate("四号楼死活不肯下来，还亮出了爪子。")
DialogMgr.StoryBattle("新开的宠物店猫")
-- 1-四号楼

-- 2-宠物店老板
DialogMgr.Say("宠物店老板", "四号楼！你这个没良心的！")
DialogMgr.Narrate("老板抱着猫又亲又骂。")
DialogMgr.Say("阿靖", "原来它叫四号楼……这几天一直是我在喂它。谢谢你把它送回来。我叫阿靖，以后一起喂猫？")
DialogMgr.AddCompanionInvite("阿靖")
DialogMgr.CompleteMission("新开的宠物店猫")
-- 2-宠物店老板
