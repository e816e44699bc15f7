-- 任务“实验园的草药”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 0-实验园研究员
if DialogMgr.CheckItemMulti("三七", "金银花", "", "", 2, 3, 0, 0, true) then
  DialogMgr.AddItem("三七", -2)
  DialogMgr.AddItem("金银花", -3)
  DialogMgr.Say("实验园研究员", "品相很好！这把铲子给你，挖药材顺手。")
  DialogMgr.CompleteMission("实验园的草药")
else
  DialogMgr.Say("实验园研究员", "两株三七，三把金银花，还差一些。")
end
-- 0-实验园研究员（完）
