-- 没能拦住夜行打手。
DialogMgr.Narrate("你被一脚踹倒在石榴树下。黑影们翻遍了后院的两间屋子，一无所获，骂骂咧咧地翻墙走了。")
DialogMgr.Say("崔月华", "东西不在后院，他们找不着。可他们还会再来的。")
DialogMgr.Say("崔雪儿", "下回我们准备好了等他们。")
MissionManager.SetTrigger("照片上的红圈", "等待时间1", 3)
