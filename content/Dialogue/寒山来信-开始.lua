-- 岳梦希说出了她叔叔的名字。
DialogMgr.Narrate("岳梦希坐在樱树下，膝上放着一封拆开的信。信纸叠得方方正正，字写得极好，一笔一画都像刀刻出来的。")
DialogMgr.Say("岳梦希", "……嗯？你说我走神？也许吧。")
DialogMgr.Say("岳梦希", "你第一次来樱园那天，我看你的眼神，你还记得吗？")
DialogMgr.Say("player", "记得。冷得像冬天的湖。")
DialogMgr.Say("岳梦希", "对不起。那时候我以为，你和他们是一伙的。")
DialogMgr.Say("岳梦希", "我叔叔叫萧寒山。我的箭，是他手把手教的。我七岁那年，他说，有三个人偷了他的书，毁了他的前程。他说总有一天要拿回来。")
DialogMgr.Say("岳梦希", "我来望川读书，一半是为了射箭社，一半是替他看着。看着那三个人的后人，也看着……你。")
DialogMgr.Say("岳梦希", "你收到过一张纸条吧？“子时，映雪湖边。”……是我写信告诉他，学校里来了个很能打的新生。")
DialogMgr.Say("player", "原来是你。")
DialogMgr.Say("岳梦希", "嗯。所以这一次，该我去映雪湖了。")
DialogMgr.Say("岳梦希", "这是他昨天寄来的信。他要我打听清楚，你手里有什么，崔家有什么，寺里有什么。")
DialogMgr.Narrate("她把信折起来，又展开，又折起来。")
DialogMgr.Say("岳梦希", "可我看了这么久，看见的和他说的不一样。崔乐偷东西，你把他交给了他堂姐，没交给保卫处。")
if MissionManager.IsCompleted("照片上的红圈") then
  DialogMgr.Say("岳梦希", "崔雪儿的奶奶，一个开杂货铺的老太太，半夜被人翻墙闯了门。")
end
if MissionManager.IsCompleted("放下的剑") then
  DialogMgr.Say("岳梦希", "陈秋风一个人上了雪山，等着他的是一群蒙面人。")
end
DialogMgr.Say("岳梦希", "一个被偷了东西的人，会这样做吗？")
DialogMgr.Say("岳梦希", "我想自己去问个明白。你陪我去，好吗？先去见那个被他“毁了”的人。")
DialogMgr.AcceptMission("寒山来信")
