-- 书架。图书馆书库和旧书店各有一排，看到的东西不一样。
local scene = WorldMgr.CurrentScene()
if scene ~= nil and scene.Name == "书店" then
  DialogMgr.Narrate("旧书店的书架歪歪扭扭，旧教材、过期杂志和掉了封皮的小说挤成一团，书脊上都用铅笔写着价钱。")
  local pick = DialogMgr.Menu({"翻一翻《少年阿冰》", "（不看了）"})
  if pick == 1 then OtherMgr.ReadBook("少年阿冰") end
else
  DialogMgr.Narrate("书库的书架上贴着褪色的分类号，书五花八门，从菜谱到武侠小说什么都有。")
  if MissionManager.CheckTrigger("整理杂书", "次数") >= 0 and not MissionManager.IsCompleted("整理杂书") then
    DialogMgr.Narrate("图书管理员还等着你整理书架呢。")
  end
  local pick = DialogMgr.Menu({"翻一翻《鲁宾逊漂流记》", "翻一翻《水浒传》", "（不看了）"})
  if pick == 1 then OtherMgr.ReadBook("鲁宾逊漂流记") elseif pick == 2 then OtherMgr.ReadBook("水浒传") end
end
