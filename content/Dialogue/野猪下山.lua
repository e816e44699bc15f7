-- 任务“野猪下山”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-公园管理员
if DialogMgr.CheckItem("野猪皮", 3, true) then
  DialogMgr.AddItem("野猪皮", -3)
  DialogMgr.Say("公园管理员", "三张，够了！这几头畜生总算消停了。")
  DialogMgr.CompleteMission("野猪下山")
else
  DialogMgr.Say("公园管理员", "还不够三张呢，那些野猪还在林子里转悠。")
end
-- 0-公园管理员
