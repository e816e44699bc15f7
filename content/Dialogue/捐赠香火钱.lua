-- 佛光寺的香火钱。
DialogMgr.Say("佛光寺住持", "施主有心了。香火随缘，多少都是功德。")
local pick = DialogMgr.Menu({"捐一百", "捐五百", "（还是算了）"})
local amounts, goods = {100, 500}, {2, 10}
if pick == 1 or pick == 2 then
  if DialogMgr.CheckMoneyReturn(amounts[pick], true) then
    DialogMgr.AddMoney(-amounts[pick])
    OtherMgr.AddGoodToPositive(goods[pick])
    DialogMgr.Say("佛光寺住持", "心安即是福，放下即是得。阿弥陀佛。")
  end
end
