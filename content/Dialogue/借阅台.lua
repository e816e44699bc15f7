-- 图书馆的借阅台。
DialogMgr.Say("图书管理员", "借书吗？登记一下名字。")
local pick = DialogMgr.Menu({"借《望川大学校史》", "借《少年阿冰》", "（不借了）"})
if pick == 1 then OtherMgr.ReadBook("望川大学校史") elseif pick == 2 then OtherMgr.ReadBook("少年阿冰") end
