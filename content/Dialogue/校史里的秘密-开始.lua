-- 校史展。
DialogMgr.Say("学生会主席", "校庆要办校史展，还缺一本老校史。书库最里面应该有，你帮我去翻翻？")
DialogMgr.AcceptMission("校史里的秘密")
