-- 任务“吕不奸的赌约”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 0-吕不奸
if DialogMgr.CheckItem("幸运币", 10, true) then
  DialogMgr.AddItem("幸运币", -10)
  DialogMgr.Say("吕不奸", "十枚，一枚不少！说好的彩头，拿着。")
  DialogMgr.Say("逍遥", "原来帮他凑币的是你。有意思，我是逍遥，跟他打赌的就是我。下回一起去江湖上走走？")
  DialogMgr.AddCompanionInvite("逍遥")
  DialogMgr.CompleteMission("吕不奸的赌约")
else
  DialogMgr.Say("吕不奸", "十枚幸运币，差一枚都不行啊兄弟。")
end
-- 0-吕不奸（完）
