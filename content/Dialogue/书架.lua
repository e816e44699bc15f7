-- 书架。
DialogMgr.Narrate("书架上的书五花八门，从菜谱到武侠小说什么都有。")
if MissionManager.CheckTrigger("整理杂书", "次数") >= 0 and not MissionManager.IsCompleted("整理杂书") then
  DialogMgr.Narrate("图书管理员还等着你整理书架呢。")
end
local pick = DialogMgr.Menu({"翻一翻《鲁宾逊漂流记》", "翻一翻《水浒传》", "（不看了）"})
if pick == 1 then OtherMgr.ReadBook("鲁宾逊漂流记") elseif pick == 2 then OtherMgr.ReadBook("水浒传") end
