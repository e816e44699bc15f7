-- 任务“图书馆夜话”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-图书管理员
if DialogMgr.CheckItem("图书馆小混混证明", 3, true) then
  DialogMgr.AddItem("图书馆小混混证明", -3)
  DialogMgr.Say("图书管理员", "原来是一帮人在自习室里聚赌！谢谢你，今晚我总算能睡个好觉了。")
  DialogMgr.CompleteMission("图书馆夜话")
else
  DialogMgr.Say("图书管理员", "夜里还是有声音……你再去看看吧。")
end
-- 0-图书管理员
