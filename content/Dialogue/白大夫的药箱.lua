-- 任务“白大夫的药箱”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-白大夫
if DialogMgr.CheckItemMulti("灵芝", "藏红花", "人参", "", 2, 2, 1, 0, true) then
  DialogMgr.AddItem("灵芝", -2)
  DialogMgr.AddItem("藏红花", -2)
  DialogMgr.AddItem("人参", -1)
  DialogMgr.Say("白大夫", "品相不错，须根也留得全。看来你挖的时候没有一锄头下去。")
  DialogMgr.Say("白大夫", "这两颗大还丹是上回剩的，跌打酒你也拿几瓶。记住，药是救急的，不是让你拿命去换招式的。")
  DialogMgr.CompleteMission("白大夫的药箱")
else
  DialogMgr.Say("白大夫", "灵芝两株，藏红花两份，人参一株。少一样，药就配不齐。")
end
-- 0-白大夫
