-- 任务“澡堂风云”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-澡堂老板
if DialogMgr.CheckItem("澡堂小混混证明", 3, true) then
  DialogMgr.AddItem("澡堂小混混证明", -3)
  DialogMgr.Say("澡堂老板", "真收拾了？好！以后来洗澡，老板给你免单。")
  DialogMgr.Say("澡堂老板", "这本小册子你拿去。我在热水池里一憋气就是半天，靠的就是它。")
  DialogMgr.CompleteMission("澡堂风云")
else
  DialogMgr.Say("澡堂老板", "那几个人还天天来呢，再辛苦你一下。")
end
-- 0-澡堂老板
