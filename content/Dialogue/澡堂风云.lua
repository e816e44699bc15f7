-- 任务“澡堂风云”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 0-澡堂老板
if DialogMgr.CheckItem("澡堂小混混证明", 3, true) then
  DialogMgr.AddItem("澡堂小混混证明", -3)
  DialogMgr.Say("澡堂老板", "痛快！以后你来洗澡，永远有热水。")
  DialogMgr.CompleteMission("澡堂风云")
else
  DialogMgr.Say("澡堂老板", "三张证明，还不够。")
end
-- 0-澡堂老板（完）
