-- 任务“野猪下山”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 0-公园管理员
if DialogMgr.CheckItem("野猪皮", 3, true) then
  DialogMgr.AddItem("野猪皮", -3)
  DialogMgr.Say("公园管理员", "三张！这下它们该长记性了。来，新摘的野菜，还有这双布鞋，走山路舒服。")
  DialogMgr.CompleteMission("野猪下山")
else
  DialogMgr.Say("公园管理员", "三张野猪皮，还不够呢。")
end
-- 0-公园管理员（完）
