-- 任务“樱园的小偷”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 1-崔乐
DialogMgr.Say("崔乐", "你、你别过来！我什么都没拿！")
DialogMgr.Say("player", "外套还在你手里呢。")
DialogMgr.Say("崔乐", "……那就别怪我了！")
DialogMgr.StoryBattle("樱园的小偷")
-- 1-崔乐

-- 2-崔雪儿
DialogMgr.Say("崔雪儿", "你是说……偷东西的是崔乐？我那个堂弟？")
DialogMgr.Say("player", "他说，他就是想让你多看他一眼。")
DialogMgr.Say("崔雪儿", "这个傻小子。气死我了，又……又有点心疼。以后我每周陪他吃顿饭吧。")
DialogMgr.Say("岳梦希", "我在射箭社那边都听说了，一个人夜里蹲樱园，胆子不小。我是岳梦希，有空来射箭社坐坐。")
DialogMgr.Narrate("她笑得很客气。可就在她转身之前，你分明觉得那目光在你脸上停了一瞬，冷得像冬天的湖水。")
DialogMgr.AddCompanionInvite("岳梦希")
DialogMgr.CompleteMission("樱园的小偷")
-- 2-崔雪儿
