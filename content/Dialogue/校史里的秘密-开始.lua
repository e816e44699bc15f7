-- 校史展。
DialogMgr.Say("学生会主席", "校庆要办校史展，书库里有一本老校史，你帮我翻翻，看有没有能用的材料。")
DialogMgr.AcceptMission("校史里的秘密")
