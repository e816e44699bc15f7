-- 任务“图书馆夜话”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 0-图书管理员
if DialogMgr.CheckItem("图书馆小混混证明", 3, true) then
  DialogMgr.AddItem("图书馆小混混证明", -3)
  DialogMgr.Say("图书管理员", "原来是一群躲在自习室打牌的！谢谢你，这两支手电筒拿着，夜里巡馆用得上。")
  DialogMgr.CompleteMission("图书馆夜话")
else
  DialogMgr.Say("图书管理员", "还差几张证明……你小心些。")
end
-- 0-图书管理员（完）
