-- 任务“包打听”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-包打听
if DialogMgr.CheckItem("煎饼果子", 1, true) then
  DialogMgr.AddItem("煎饼果子", -1)
  DialogMgr.Say("包打听", "香！够意思。以后有什么传闻，第一个告诉你。")
  DialogMgr.CompleteMission("包打听")
else
  DialogMgr.Say("包打听", "煎饼果子呢？没有煎饼果子，我的嘴可是很严的。")
end
-- 0-包打听
