-- 任务“吕不奸的赌约”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-吕不奸
if DialogMgr.CheckItem("幸运币", 10, true) then
  DialogMgr.AddItem("幸运币", -10)
  DialogMgr.Say("吕不奸", "十枚，一枚不少！走，我带你去见见跟我打赌的那位。")
  DialogMgr.Say("逍遥", "原来是你帮他凑的。有意思，我是逍遥。哪天一起喝两杯，顺便走走江湖。")
  DialogMgr.AddCompanionInvite("逍遥")
  DialogMgr.CompleteMission("吕不奸的赌约")
else
  DialogMgr.Say("吕不奸", "这才几枚？不够不够，人家等着呢。")
end
-- 0-吕不奸
