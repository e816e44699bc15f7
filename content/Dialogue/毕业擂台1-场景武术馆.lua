-- 毕业擂台。
EffectMgr.ShowStory("毕业擂台")
DialogMgr.Narrate("武术馆里座无虚席，连窗台上都挤满了人。")
DialogMgr.Narrate("锣声一响，你和对手同时上前。十几个回合过去，全场安静得只听得见脚步声。")
DialogMgr.Narrate("最后一掌停在对手胸前一寸。全场先是一静，接着爆发出震耳的掌声。")
EffectMgr.CloseStory()
DialogMgr.UpdateMiss("毕业擂台")
