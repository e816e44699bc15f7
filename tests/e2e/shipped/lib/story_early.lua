-- The main story from level 15 to 30.
-- 雪山之约: the president's home village, the wolves, the ranger's call a day later.
GameMgr.Player.Level = 30
go("武术馆")
talk("武术社社长", "社长，您找我？")
assert(stepOf("雪山之约") == 0, "雪山之约 accepted")
go("雪山")
assert(stepOf("雪山之约") == 1, "the ranger met")
InventoryMgr.AddItem("狼皮", 3, false)
talk("护林员", "狼皮带来了，狼群该消停些了吧？")
assert(stepOf("雪山之约") == 2 and InventoryMgr.GetItemNum("狼皮") == 0, "the pelts handed in")
assert(passHours(function() return stepOf("雪山之约") >= 3 end, 40), "the ranger called")
go("武术馆")
talk("武术社社长", "社长，雪山的事办妥了。")
assert(done("雪山之约"), "雪山之约 done")
