-- 任务“四十年的跑道”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。
-- 特殊标记“四十年的跑道日”是哪天起可以再跑；同一天再来，大爷只让你明天再来。

-- 0-晨跑大爷
local day = WorldMgr.Time.Day
if day < DialogMgr.CheckSpeciaTag("四十年的跑道日") then
  DialogMgr.Say("晨跑大爷", "今天说好了不跑。明天，这个时候。")
else
  DialogMgr.Say("晨跑大爷", "来了？跑吧。")
  DialogMgr.Narrate("大爷起步不快，可一转弯他就像被风推着走。你使足了劲，前脚掌拍得跑道啪啪响，半圈不到就被甩开了十几米。")
  DialogMgr.Say("晨跑大爷", "脚跟落地太死，膝盖绷得太直，气憋在胸口。回去琢磨，明天再来。")
  DialogMgr.Narrate("你一整天都在琢磨大爷的话：脚跟别落死，膝盖留点弯，气往下沉。走路时试，上楼时试，连排队打饭都在试。")
  DialogMgr.AddSpecialTag("四十年的跑道日", day + 1 - math.max(DialogMgr.CheckSpeciaTag("四十年的跑道日"), 0))
  DialogMgr.UpdateMiss("四十年的跑道")
end
-- 0-晨跑大爷

-- 1-晨跑大爷
local day = WorldMgr.Time.Day
if day < DialogMgr.CheckSpeciaTag("四十年的跑道日") then
  DialogMgr.Say("晨跑大爷", "急什么，步子是一天一天长出来的。明天再来。")
else
  DialogMgr.Narrate("这一回你没有盯着他的背影，只听自己的呼吸。脚落下去就起，像踩在一块一块浮着的木板上。转完最后一个弯，大爷就在你身边半步远。")
  DialogMgr.Say("晨跑大爷", "嗯，算你跟上了。故事给你讲。")
  DialogMgr.Say("晨跑大爷", "四十年前，这块跑道还是一片煤渣地，边上那座老武堂，就是如今的武术馆。武术社第一届毕业擂台就在里头打的。我那会儿是体育系的助教，被拉去当裁判。")
  DialogMgr.Say("晨跑大爷", "最后一场，两个后生，一个踏实，一个天分高得吓人。天分高的那个赢了——用的是一招伤筋断骨的阴手，擂台上本来就不许用。我看见了，哨子含在嘴里，愣是没吹出来。")
  DialogMgr.Say("晨跑大爷", "那个踏实的后生，腿再没好利索。我每天早上来跑，跑的就是那天没吹出来的那一声哨。")
  DialogMgr.Say("晨跑大爷", "步子你学会了。往后上了擂台，记着：赢要赢得干净。这些东西拿着，别像我，该出手的时候犹豫。")
  DialogMgr.CompleteMission("四十年的跑道")
end
-- 1-晨跑大爷
