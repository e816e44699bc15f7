-- 任务“樱园的小偷”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 1-崔乐
DialogMgr.Say("崔乐", "你、你谁啊？我就路过！")
DialogMgr.Say("player", "路过还抱着猫粮？")
DialogMgr.Narrate("崔乐转身就跑，没两步被你拦住，索性把猫粮一扔，攥着拳头冲了上来。")
DialogMgr.StoryBattle("樱园的小偷")
-- 1-崔乐（完）

-- 2-崔雪儿
DialogMgr.Say("崔雪儿", "什么？偷东西的是我堂弟？")
DialogMgr.Narrate("你把那晚的事从头讲了一遍。崔雪儿先是瞪圆了眼，后来又忍不住笑出声。")
DialogMgr.Say("崔雪儿", "这个傻小子……我搬进学校以后就没怎么回家，他是想让我多看他一眼吧。以后每个周末我陪他吃顿饭。")
DialogMgr.Say("岳梦希", "一个人蹲了半夜抓小偷？有意思。我是射箭社的岳梦希，以后要帮手可以找我。")
DialogMgr.AddCompanionInvite("岳梦希")
DialogMgr.CompleteMission("樱园的小偷")
-- 2-崔雪儿（完）
