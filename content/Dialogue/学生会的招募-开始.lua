-- 学生会的传单。
DialogMgr.Say("学生会主席", "学生会在招志愿者，传单你帮我发几张？找学习委员和篮球队长就行，他们人脉广。")
DialogMgr.AddItem("社团招新传单", 3)
DialogMgr.AcceptMission("学生会的招募")
