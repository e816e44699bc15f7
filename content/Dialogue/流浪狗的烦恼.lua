-- 任务“流浪狗的烦恼”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 1-宠物店老板
if DialogMgr.CheckItem("宠物饼干", 2, true) then
  DialogMgr.AddItem("宠物饼干", -2)
  DialogMgr.Say("宠物店老板", "有饼干就好办了。狗狗们交给我，一窝都领回来！")
  DialogMgr.CompleteMission("流浪狗的烦恼")
else
  DialogMgr.Say("宠物店老板", "得有两袋宠物饼干，它们才肯跟人走。")
end
-- 1-宠物店老板（完）
