-- 悬赏送餐：String 是食物，Int 是数量。
local food, count = DialogMgr.SettingsStr(), DialogMgr.SettingsInt()
DialogMgr.Narrate("委托单上写着：送" .. food .. "×" .. count .. "。")
local pick = DialogMgr.Menu({"（把吃的交给对方）", "（下次再说）"})
if pick == 1 then
  OtherMgr.XuanShangMin(food, count)
end
