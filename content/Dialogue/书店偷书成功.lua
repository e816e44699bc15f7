-- 从书架上顺走了什么。String 是找到的东西。
local find = DialogMgr.SettingsStr()
if string.find(find, "全部", 1, true) then
  local lines = {"书架上已经空空荡荡的，只剩下一本《如何防止图书被盗》。", "你摸了半天，只摸到一层灰。", "书架上贴着一张纸条：本店已无书可偷。"}
  local i = tonumber(string.sub(find, -1)) or 0
  DialogMgr.Narrate(lines[i + 1] or lines[1])
else
  DialogMgr.Narrate("你趁老板不注意，把《" .. find .. "》塞进了背包。")
  DialogMgr.AddItem(find, 1)
end
