-- 任务“食堂帮厨”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 0-食堂大师傅
DialogMgr.Say("食堂大师傅", "围裙系上，先把这两筐土豆削了。")
DialogMgr.Narrate("水池边堆着小山一样的土豆和白菜，你挽起袖子干了起来。")
DialogMgr.UpdateMiss("食堂帮厨")
MissionManager.SetTrigger("食堂帮厨", "等待时间1", 3)
-- 0-食堂大师傅（完）

-- 2-食堂大师傅
DialogMgr.Say("食堂大师傅", "干得利索！工钱拿着，包子趁热吃。")
if not DialogMgr.CheckCompanion("刘玉琳") and DialogMgr.CheckSpeciaTag("刘玉琳帮厨相识") == 0 then
  DialogMgr.AddSpecialTag("刘玉琳帮厨相识", 1)
  DialogMgr.Say("刘玉琳", "你就是今天来帮厨的？我在打饭窗口兼职，叫刘玉琳。看你身手不错，以后一起出去闯闯？")
  DialogMgr.AddCompanionInvite("刘玉琳")
end
DialogMgr.CompleteMission("食堂帮厨")
-- 2-食堂大师傅（完）
