-- 任务“三片藏宝图”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-包打听
if DialogMgr.CheckMoneyReturn(5000, true) then
  DialogMgr.AddMoney(-5000)
  DialogMgr.Say("包打听", "爽快！来，拿好。")
  DialogMgr.Narrate("包打听从鞋垫底下抽出一个塑料袋，袋里是最后一片碎纸，还带着一股脚汗味。")
  DialogMgr.AddItem("藏宝图碎片", 1)
  DialogMgr.Say("包打听", "再送你一条消息，不要钱：三片纸糊在一起，得找懂旧纸的人。商业街书店那个胡子拉碴的老板，修了一辈子古书，这活儿他最拿手。")
  DialogMgr.Say("包打听", "还有……那个黑衣人也来问过我。我说没有。你可别把我卖了啊。")
  DialogMgr.UpdateMiss("三片藏宝图")
else
  DialogMgr.Say("包打听", "五千，一分都不能少。我这儿又不是慈善机构。")
end
-- 0-包打听

-- 1-书店老板
if DialogMgr.CheckItem("藏宝图碎片", 3, true) then
  DialogMgr.AddItem("藏宝图碎片", -3)
  DialogMgr.Say("书店老板", "哟，好东西。这是几十年前的老宣纸，撕的时候是故意撕成三片的，你看这断口，多齐。")
  DialogMgr.Narrate("书店老板放下他那本线装书，熬了一小锅米汤，用毛笔蘸着，把三片碎纸一点一点地糊在一张牛皮纸上。")
  DialogMgr.Narrate("半个钟头后，一张完整的地图摊在柜台上：鸡鸣岛的海岸线，岛背面旧码头旁边，画着一个褪了色的叉。")
  DialogMgr.Say("书店老板", "叉边上还有一行小字：“潮退三尺，松下无物，物在岛上。”写字的人挺有意思，像是专门写给找错地方的人看的。")
  DialogMgr.Say("player", "松下无物……难怪偷猎的在松林底下白挖了那么多坑。")
  DialogMgr.Say("书店老板", "地图归你。糊纸的钱就算了，以后来店里别偷书就行。")
  DialogMgr.AddItem("鸡鸣岛藏宝图", 1)
  DialogMgr.CompleteMission("三片藏宝图")
else
  DialogMgr.Say("书店老板", "才这么几片？缺一角都拼不出来。三片凑齐了再来。")
end
-- 1-书店老板
