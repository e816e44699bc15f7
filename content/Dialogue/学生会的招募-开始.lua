-- 学生会的传单。
DialogMgr.Say("学生会主席", "在招！你来得正好，这三张传单帮我发出去，找几个说话管用的人宣传宣传。")
DialogMgr.AddItem("社团招新传单", 3)
DialogMgr.AcceptMission("学生会的招募")
