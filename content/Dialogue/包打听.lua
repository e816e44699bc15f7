-- 任务“包打听”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 0-包打听
if DialogMgr.CheckItem("煎饼果子", 1, true) then
  DialogMgr.AddItem("煎饼果子", -1)
  DialogMgr.Narrate("包打听接过煎饼果子，三口并作两口吃完，抹了抹嘴。")
  DialogMgr.Say("包打听", "够意思！以后听到什么风声，第一个告诉你。")
  DialogMgr.CompleteMission("包打听")
else
  DialogMgr.Say("包打听", "煎饼果子呢？空着手可不行。")
end
-- 0-包打听（完）
