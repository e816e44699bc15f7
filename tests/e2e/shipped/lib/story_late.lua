-- The main story from level 31 to the graduation match.
-- 鸡鸣岛的潮声: the old fisherman's meal, two days of storm, the inner art.
GameMgr.Player.Level = 40
go("鸡鸣岛")
assert(stepOf("鸡鸣岛的潮声") == 0, "鸡鸣岛的潮声 accepted on the island")
InventoryMgr.AddItem("鲍鱼", 1, false)
InventoryMgr.AddItem("海参", 2, false)
talk("老渔夫", "老人家，您要的东西我带来了。")
assert(stepOf("鸡鸣岛的潮声") == 1, "the meal cooked")
assert(passHours(function() return stepOf("鸡鸣岛的潮声") >= 2 end, 70), "the storm passed")
go("鸡鸣岛")
talk("老渔夫", "潮水退了，您要教我的是什么？")
assert(readThrough(), "the art taught")
assert(done("鸡鸣岛的潮声"), "鸡鸣岛的潮声 done")

-- 毕业擂台: three days after the island, the constitution of 30, the match, the farewell.
GameMgr.Player.Level = 55
GameMgr.Player.Strength = 30
go("武术馆")
assert(passHours(function()
  return MissionManager.GetMissonSave("鸡鸣岛的潮声").CompleteTime >= 72
end, 100), "three days passed")
if rt.SceneName ~= "武术馆" then go("武术馆") end
talk("武术社社长", "社长，毕业擂台我想上。")
assert(stepOf("毕业擂台") == 0, "毕业擂台 accepted")
talk("武术社社长", "我准备好了。")
assert(stepOf("毕业擂台") == 1, "ready for the match")
walkClick("返回")
go("武术馆")
assert(stepOf("毕业擂台") == 2, "the match fought")
talk("武术社社长", "社长，谢谢您这几年的照顾。")
assert(done("毕业擂台"), "毕业擂台 done: the main story is over")
