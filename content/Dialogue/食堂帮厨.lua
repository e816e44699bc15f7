-- 任务“食堂帮厨”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-食堂大师傅
DialogMgr.Say("食堂大师傅", "围裙穿上，先洗菜，再切土豆丝。切粗了我可不依。")
DialogMgr.Narrate("你系上围裙，一头扎进了热气腾腾的后厨。")
DialogMgr.UpdateMiss("食堂帮厨")
MissionManager.SetTrigger("食堂帮厨", "等待时间1", 3)
-- 0-食堂大师傅

-- 2-食堂大师傅
DialogMgr.Say("食堂大师傅", "干得不赖！这是工钱，包子自己拿。")
if not DialogMgr.CheckCompanion("刘玉琳") and DialogMgr.CheckSpeciaTag("刘玉琳邀请") < 0 then
  DialogMgr.Say("刘玉琳", "你也在这儿打工？我在窗口打饭，都看见你切土豆丝了。以后要是出去行走江湖，叫上我。")
  DialogMgr.AddSpecialTag("刘玉琳邀请", 1)
  DialogMgr.AddCompanionInvite("刘玉琳")
end
DialogMgr.CompleteMission("食堂帮厨")
-- 2-食堂大师傅
